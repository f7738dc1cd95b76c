#include "Code/TopDown/LevelUpView.h"

#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/TopDown/Levels/TopDownGameLevel.h"
#include "Code/TopDown/RoomFraming.h"
#include "Code/TopDown/Run.h"
#include "Code/TopDown/Units/Arena.h"
#include "Code/TopDown/Units/Fighter.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::topdown {
namespace {

/// Per frame: the view settles in about as long as the window takes to open.
constexpr float easeShare = 0.15F;
/// Closer to the game's camera than this, the view hands back to it.
constexpr float handBackDistance = 0.01F;
/// In the viewport, from the bottom: what the window and its hint cover on any screen from 3:4 to 9:21.
constexpr float windowBottom = 0.25F;
constexpr float windowTop = 0.76F;
/// Between the hero and the window.
constexpr float clearance = 0.03F;
/// Of the hero and its health bar, above its feet.
constexpr float heroHeight = 1.6F;

void easeToward(Handle<SceneObject> object, Handle<SceneObject> goal) {
  object->setPosition(lerp(object->position(), goal->position(), easeShare));
  object->setRotation(nlerp(object->rotation(), goal->rotation(), easeShare));
}

}  // namespace

REGISTER_KIND(Component, LevelUpView);

void LevelUpView::init(const Run& run, const Arena& arena) {
  ASync::instance().onUpdate().subscribe(run.levelTracker, [this, &run, &arena](float /*deltaTime*/) {
    step(run.state.value().is<ICommonGameState::UpgradesWindow>(), run.dfg().cameraTr, arena);
  });
}

void LevelUpView::frame(const TopDownGameLevel& level, Vector2 hero) const {
  owner().setPosition({0, 0, static_cast<float>(level.height()) / 2});
  _camera->setPosition(_framing->position());
  _camera->setRotation(_framing->rotation());
  const Vector3 feet(hero.x, 0, hero.y);
  const Vector3 head = feet + Vector3(0, heroHeight, 0);
  const Handle<Camera> view = _camera->component<Camera>();
  const float feetSeen = view->worldToViewport(feet).y;
  const float headSeen = view->worldToViewport(head).y;
  if (headSeen <= windowBottom || feetSeen >= windowTop) return;
  const bool isNearerBelow = windowTop - feetSeen > headSeen - windowBottom;
  const float place = isNearerBelow ? placeSeeing(_camera, head, windowBottom - clearance)
                                    : placeSeeing(_camera, feet, windowTop + clearance);
  owner().setPosition(owner().position() + Vector3(0, 0, place - _framing->position().z));
}

void LevelUpView::step(bool choosing, Handle<SceneObject> gameCamera, const Arena& arena) const {
  if (choosing && !_camera->active()) {
    if (arena.level) frame(*arena.level, arena.player->position());
    _camera->setPosition(gameCamera->position());
    _camera->setRotation(gameCamera->rotation());
    _camera->setActive(true);
  }
  if (!_camera->active()) return;
  easeToward(_camera, choosing ? _framing : gameCamera);
  if (!choosing && distance(_camera->position(), gameCamera->position()) < handBackDistance) {
    _camera->setActive(false);
  }
}

}  // namespace brisk::topdown
