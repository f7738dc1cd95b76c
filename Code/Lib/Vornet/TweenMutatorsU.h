/*
 * Declares functions that share one shape: value, target, relative flag. That lets each of them
 * serve as the plain function inside a `TweenMutator`, where two uses of the same function compare
 * equal.
 */
#pragma once

#include "Code/Lib/Functional/Nothing.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

// Names are enough for the handles in these declarations; the full types are needed where the
// bodies use them.
class Graphic;
class Image;
class Light;
class Renderer;
class SceneObject;
class TextLabel;
class UiGroup;
class UiRect;
class UiShadow;
class WorldSprite;

/// The ready-made `TweenMutator`s. Each does nothing for a target that is gone.
namespace TweenMutatorsU {

// The negated form lets a mutator leave early, before it touches the target.
template <class T>
bool dead(Handle<T> object) {
  return !object.exists();
}

void position(Vector3 value, Handle<SceneObject> target, bool relative);
void localPosition(Vector3 value, Handle<SceneObject> target, bool relative);
void localScale(Vector3 value, Handle<SceneObject> target, bool relative);
// Relative angles are added for each axis separately.
void localEulerAngles(Vector3 value, Handle<SceneObject> target, bool relative);
/// A relative turn is about the target's own axes.
void rotation(Quaternion value, Handle<SceneObject> target, bool relative);
void anchoredPosition(Vector2 value, Handle<UiRect> target, bool relative);
void graphicColor(Color value, Handle<Graphic> target, bool relative);
// Changes the alpha and keeps the other three channels, so it can run beside a tween that leaves
// alpha alone.
void graphicColorAlpha(float value, Handle<Graphic> target, bool relative);
void groupAlpha(float value, Handle<UiGroup> target, bool relative);
// `Nothing` stands in the target's place, so that fog keeps the common shape.
void globalFogColor(Color value, Nothing /*target*/, bool relative);
void globalFogDensity(float value, Nothing /*target*/, bool relative);
void lightColor(Color value, Handle<Light> target, bool relative);
void lightIntensity(float value, Handle<Light> target, bool relative);
/// Tints each of the renderer's own materials.
void rendererTint(Color value, Handle<Renderer> target, bool relative);
void worldSpriteColor(Color value, Handle<WorldSprite> target, bool relative);
void textColor(Color value, Handle<TextLabel> target, bool relative);
void imageFillAmount(float value, Handle<Image> target, bool relative);
void shadowEffectColor(Color value, Handle<UiShadow> target, bool relative);

}  // namespace TweenMutatorsU
}  // namespace brisk
