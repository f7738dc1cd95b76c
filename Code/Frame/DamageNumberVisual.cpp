#include "Code/Frame/DamageNumberVisual.h"

#include <algorithm>

#include "Code/Economy/GamesExts.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Text/WorldText.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

/// Keeps the numbers of quick hits from covering each other.
Vector3 randomScatter() {
  const float x = Random::range(-0.5F, 0.5F);
  const float y = Random::range(0.25F, 0.75F);
  const float z = Random::range(-0.25F, 0.25F);
  return {x, y, z};
}

}  // namespace

REGISTER_KIND(Component, DamageNumberVisual);

Future<Handle<DamageNumberVisual>> DamageNumberVisual::init(float value, Vector3 entityPosition,
                                                            Option<Color> colorOverride, float& maxValueSeen) {
  _text->setText(GamesExts::toMinimalString(value, true));
  owner().setPosition(entityPosition + randomScatter());
  maxValueSeen = std::max(maxValueSeen, value);

  // The effects may tint the text: they win over the plain white, and lose to an override.
  if (!colorOverride) _text->setColor(Color::white());
  _floatRangeEffects.apply(value / maxValueSeen);
  if (colorOverride) _text->setColor(*colorOverride);

  return _tween->manager().playToEnd().collect(
      [self = Handle<DamageNumberVisual>(this)](Nothing) { return Some::opt(self); });
}

Option<Rect> DamageNumberVisual::onScreen(const Camera& camera) const {
  // The text faces the camera, so its box stays upright on the screen.
  const Matrix4& transform = _text->owner().localToWorld();
  const Rect bounds = _text->shownBounds();
  const Vector3 centre = transform.transformPoint(Vector3(bounds.center()));
  const Vector3 right = camera.owner().right() * (bounds.width / 2 * transform.column(0).magnitude());
  const Vector3 up = camera.owner().up() * (bounds.height / 2 * transform.column(1).magnitude());
  const Vector3 low = camera.worldToScreen(centre - right - up);
  const Vector3 high = camera.worldToScreen(centre + right + up);
  if (low.z <= 0 || high.z <= 0) return None;
  return Some::a(Rect::fromMinMax(componentMin(low.xy(), high.xy()), componentMax(low.xy(), high.xy())));
}

}  // namespace brisk
