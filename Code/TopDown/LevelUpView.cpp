#include "Code/TopDown/LevelUpView.h"

#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/TopDown/Levels/TopDownGameLevel.h"
#include "Code/TopDown/Run.h"
#include "Code/TopDown/Units/Arena.h"
#include "Engine/Assets/Register.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::topdown {
namespace {

/// Per frame: the view settles in about as long as the window takes to open.
constexpr float easeShare = 0.15F;
/// Closer to the game's camera than this, the view hands back to it.
constexpr float handBackDistance = 0.01F;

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

void LevelUpView::step(bool choosing, Handle<SceneObject> gameCamera, const Arena& arena) const {
  if (choosing && !_camera->active()) {
    if (arena.level) owner().setPosition({0, 0, static_cast<float>(arena.level->height()) / 2});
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
