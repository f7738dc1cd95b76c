#pragma once

#include "Code/Lib/Functional/Closure.h"
#include "Code/Lib/Kit/FloatRangeEffects.h"
#include "Code/Lib/Reactive/Future.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Camera;
class VornetManagerV2;
class WorldText;

/// A number that rises from a hit and fades. The modes keep them in a pool.
class DamageNumberVisual : public Component {
 public:
  using SpawnDelegate = Closure<void(float value, Vector3 entityPosition, Option<Color> colorOverride)>;

  /// Shows `value` near `entityPosition`, the larger the nearer it comes to `maxValueSeen`, which it raises.
  /// Completes when it has faded.
  Future<Handle<DamageNumberVisual>> init(float value, Vector3 entityPosition, Option<Color> colorOverride,
                                          float& maxValueSeen);
  /// Where its text shows, in pixels from the bottom left; none when it reaches behind the camera.
  Option<Rect> onScreen(const Camera& camera) const;

 private:
  Handle<WorldText> _text;
  FloatRangeEffects _floatRangeEffects;
  Handle<VornetManagerV2> _tween;
  AUTHORED_FIELDS(_text, _floatRangeEffects, _tween);
};

}  // namespace brisk
