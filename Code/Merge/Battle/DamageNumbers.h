#pragma once

#include "Code/Frame/DamageNumberVisual.h"
#include "Code/Lib/Reactive/Ref.h"

namespace brisk::merge {

/// The numbers that rise from hits, out of a pool. They are sized against the largest so far.
class DamageNumbers {
 public:
  DamageNumbers(Handle<DamageNumberVisual> original, Handle<SceneObject> parent);

  const DamageNumberVisual::SpawnDelegate& spawner() const { return _spawner; }
  /// Sizes them as if `value` had been shown already.
  void expect(float value) const;

 private:
  Ref<float> _maxValueSeen{1};
  DamageNumberVisual::SpawnDelegate _spawner;
};

}  // namespace brisk::merge
