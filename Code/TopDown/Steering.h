#pragma once

#include "Code/Lib/Reactive/Ref.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/TopDown/Units/TopDownGameMainUnit.h"

namespace brisk::topdown {

struct Run;

/// Walks the hero through the room. The frame holds the place, as an offset from its road and a distance along it, and
/// eases the hero's object toward that.
class Steering {
 public:
  explicit Steering(const Run& run) : _run(run) {}

  const Ref<float>& horizontalOffset() const { return _horizontalOffset; }
  const IRxRef<float>& lastTimeScreenWasTouchedRx() const { return _lastTimeScreenWasTouchedRx; }
  Vector2 position() const;

  /// One frame of play. The keys add to `stick`, and only the direction of the sum counts.
  void update(TopDownGameMainUnit::Init& unit, Vector2 stick) const;
  /// At once, past everything between.
  void place(const Fighter& unit, Vector2 position) const;

 private:
  void setPosition(Vector2 position) const;

  const Run& _run;
  Ref<float> _horizontalOffset{0};
  IRxRef<float> _lastTimeScreenWasTouchedRx = RxRef<float>(0);
};

}  // namespace brisk::topdown
