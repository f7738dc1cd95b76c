#pragma once

#include "Engine/Render/Effects/Ribbon.h"

namespace brisk {

/// A band that its object leaves behind. It starts at the object and ends at the oldest point.
class Trail : public Ribbon {
 public:
  static constexpr FrameOrder frameOrder = FrameOrder::Particles;

  /// The points left behind, in the world, oldest first.
  std::vector<Vector3> positions() const;
  /// As if the object had passed them all just now.
  void setPositions(const std::vector<Vector3>& positions);
  /// Call it after a jump, which would otherwise leave a streak. Disabling the trail clears it too.
  void clear() { _points.clear(); }

  std::vector<Vector3> path() const override;

  void onLateFrame() override;
  void onDisabled() override;

 private:
  struct Point {
    Vector3 position;
    double time = 0;
  };

  void dropExpired();
  void trimToMaxLength();

  /// Seconds.
  float _lifetime = 0.3f;
  float _maxLength = 20;
  /// How far the object moves before it leaves another point.
  float _spacing = 0.2f;
  AUTHORED_FIELDS_AFTER(Ribbon, _lifetime, _maxLength, _spacing);

  /// Oldest first.
  std::vector<Point> _points;
};

}  // namespace brisk
