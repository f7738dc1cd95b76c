#pragma once

#include "Code/Lib/Functional/Option.h"
#include "Code/Lib/Reactive/Ref.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class Camera;
class RoadPoints;

/// Turns the finger, the mouse and the keys into the sideways offset of a unit on a road.
class RoadSteering {
 public:
  /// How far short of its reach the unit stops.
  static constexpr float edgeMargin = 0.25F;

  struct Settings {
    Handle<Camera> camera;
    /// Units a second.
    float sidewaysSpeed = 0;
    float roadWidth = 0;
    /// How far from the centre line the unit may go, before the margin.
    float reach = 0;
  };

  explicit RoadSteering(const Settings& settings) : _settings(settings) {}

  /// To the right of the centre line.
  const Ref<float>& horizontalOffset() const { return _offset; }
  const IRxRef<float>& lastTimeScreenWasTouchedRx() const { return _lastTimeScreenWasTouchedRx; }

  /// For a road that widens on the way.
  void setWidth(float roadWidth, float reach) {
    _settings.roadWidth = roadWidth;
    _settings.reach = reach;
  }
  /// Call it in every frame of play.
  void update(Vector3 unitPosition, const RoadPoints& road);

 private:
  void swipe(float pointerX);
  void follow(float pointerX, Vector3 unitPosition, const RoadPoints& road) const;
  void applyKeys() const;
  float maxStep() const;
  float touchLimit() const { return _settings.roadWidth - edgeMargin; }

  Settings _settings;
  Ref<float> _offset{0};
  IRxRef<float> _lastTimeScreenWasTouchedRx = RxRef<float>(0);
  /// Trails the finger of a swipe, which smooths it.
  Option<float> _maybeHorizontalTouch;
};

}  // namespace brisk
