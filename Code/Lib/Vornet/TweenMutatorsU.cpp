/*
 * Writes tweened values to scene, UI and render properties. Most functions hand a getter and a
 * setter to `mutate`, which checks the target and does the sum; the others need different
 * arithmetic, have no target or have several. In relative mode the value is added to what the
 * property holds at that moment, so repeated calls accumulate.
 */
#include "Code/Lib/Vornet/TweenMutatorsU.h"

#include "Engine/Render/Fog.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprites/WorldSprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiGroup.h"
#include "Engine/UI/UiShadow.h"

namespace brisk::TweenMutatorsU {
namespace {

// Takes the accessors as member pointers, so that one body serves many properties. With
// `relative`, an alpha of 0.25 and a value of 0.5 give 0.75; otherwise the result is 0.5 and the
// getter isn't called.
template <class Target, class Get, class Set, class Value>
void mutate(Handle<Target> target, Get get, Set set, Value value, bool relative) {
  // A target may be destroyed while its tween still plays, so this must come before the handle is
  // dereferenced.
  if (dead(target)) return;
  Target& object = *target;
  (object.*set)(relative ? (object.*get)() + value : value);
}

}  // namespace

void position(Vector3 value, Handle<SceneObject> target, bool relative) {
  mutate(target, &SceneObject::position, &SceneObject::setPosition, value, relative);
}

void localPosition(Vector3 value, Handle<SceneObject> target, bool relative) {
  mutate(target, &SceneObject::localPosition, &SceneObject::setLocalPosition, value, relative);
}

void localScale(Vector3 value, Handle<SceneObject> target, bool relative) {
  mutate(target, &SceneObject::localScale, &SceneObject::setLocalScale, value, relative);
}

// The relative form adds angles axis by axis; it does not compose two turns as `rotation` does.
void localEulerAngles(Vector3 value, Handle<SceneObject> target, bool relative) {
  mutate(target, &SceneObject::localEulerAngles, &SceneObject::setLocalEulerAngles, value, relative);
}

void rotation(Quaternion value, Handle<SceneObject> target, bool relative) {
  // Turns combine by product, not by sum, so `mutate` does not fit. The order matters: with the
  // value on the left, the turn would be about the world's axes.
  if (!dead(target)) target->setRotation(relative ? target->rotation() * value : value);
}

void anchoredPosition(Vector2 value, Handle<UiRect> target, bool relative) {
  mutate(target, &UiRect::anchoredPosition, &UiRect::setAnchoredPosition, value, relative);
}

void graphicColor(Color value, Handle<Graphic> target, bool relative) {
  mutate(target, &Graphic::color, &Graphic::setColor, value, relative);
}

void graphicColorAlpha(float value, Handle<Graphic> target, bool relative) {
  if (dead(target)) return;
  // Reads the whole colour so that red, green and blue are written back unchanged. The sum is not
  // clamped here: 0.75 plus 0.5 passes on 1.25.
  const Color color = target->color();
  target->setColor(color.withAlpha(relative ? color.a + value : value));
}

void groupAlpha(float value, Handle<UiGroup> target, bool relative) {
  mutate(target, &UiGroup::alpha, &UiGroup::setAlpha, value, relative);
}

void globalFogColor(Color value, Nothing /*target*/, bool relative) {
  // Fog belongs to no object, so there is no handle to check.
  Fog::setColor(relative ? Fog::color() + value : value);
}

void globalFogDensity(float value, Nothing /*target*/, bool relative) {
  Fog::setDensity(relative ? Fog::density() + value : value);
}

void lightColor(Color value, Handle<Light> target, bool relative) {
  mutate(target, &Light::color, &Light::setColor, value, relative);
}

void lightIntensity(float value, Handle<Light> target, bool relative) {
  mutate(target, &Light::intensity, &Light::setIntensity, value, relative);
}

void rendererTint(Color value, Handle<Renderer> target, bool relative) {
  if (dead(target)) return;
  for (const Handle<Material> material : target->materials()) {
    // Each material is checked by itself and, in relative mode, starts from its own colour, so
    // materials with different tints stay different.
    mutate(material, &Material::color, &Material::setColor, value, relative);
  }
}

void worldSpriteColor(Color value, Handle<WorldSprite> target, bool relative) {
  mutate(target, &WorldSprite::color, &WorldSprite::setColor, value, relative);
}

void textColor(Color value, Handle<TextLabel> target, bool relative) {
  mutate(target, &TextLabel::color, &TextLabel::setColor, value, relative);
}

void imageFillAmount(float value, Handle<Image> target, bool relative) {
  mutate(target, &Image::fillAmount, &Image::setFillAmount, value, relative);
}

void shadowEffectColor(Color value, Handle<UiShadow> target, bool relative) {
  mutate(target, &UiShadow::effectColor, &UiShadow::setEffectColor, value, relative);
}

}  // namespace brisk::TweenMutatorsU
