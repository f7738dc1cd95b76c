#include "Code/Tank/Run/SetbackView.h"

#include <cmath>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::tank {
namespace {

/// Seconds.
constexpr float shakeTime = 0.3f;
constexpr float runBackTime = 0.45f;
/// Road units, at the start of the shake.
constexpr float shakeSize = 0.22f;
/// Its two waves, in radians a second, differ so that it does not swing along a line.
constexpr float shakeAcross = 61;
constexpr float shakeUp = 47;

}  // namespace

SetbackView::SetbackView() : _pose(SceneObject::create("Setback view")) {}

void SetbackView::start(float distance) {
  const Handle<Camera> camera = Camera::main();
  if (!camera || distance <= 0) return;
  _crashSeenFrom = camera->owner().position();
  _crashSeenAlong = camera->owner().rotation();
  _distance = distance;
  _startedAt = Clock::time();
}

Option<Handle<SceneObject>> SetbackView::cameraPose() const {
  const float since = Clock::time() - _startedAt;
  if (_startedAt < 0 || since >= shakeTime + runBackTime || !_pose) return None;
  const float fading = 1 - math::clamp01(since / shakeTime);
  const Vector3 shake =
      _crashSeenAlong * Vector3(std::sin(since * shakeAcross), std::sin(since * shakeUp), 0) * (shakeSize * fading);
  const float back = math::smoothStep(0, _distance, (since - shakeTime) / runBackTime);
  _pose->setPosition(_crashSeenFrom + shake - Vector3(0, 0, back));
  _pose->setRotation(_crashSeenAlong);
  return Some::a(_pose);
}

}  // namespace brisk::tank
