#pragma once

#include "Code/Lib/Vornet/TweenMutatorsU.h"

/// The pieces from which a kind of `SerializedTweener` is put together.
namespace brisk::SerializedTweenerOps {

namespace Add {
inline Color color(Color a, Color b) { return a + b; }
inline float float_(float a, float b) { return a + b; }
inline Vector2 vector2(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 vector3(Vector3 a, Vector3 b) { return a + b; }
inline Quaternion quaternion(Quaternion a, Quaternion b) { return a * b; }
}  // namespace Add

/// Each reads what the mutator of its name writes.
namespace Extract {
Vector3 position(Handle<SceneObject> target);
Vector3 localPosition(Handle<SceneObject> target);
Vector3 localScale(Handle<SceneObject> target);
Vector3 localEulerAngles(Handle<SceneObject> target);
Quaternion rotation(Handle<SceneObject> target);
Vector2 anchoredPosition(Handle<UiRect> target);
Color graphicColor(Handle<Graphic> target);
float graphicColorAlpha(Handle<Graphic> target);
float groupAlpha(Handle<UiGroup> target);
Color lightColor(Handle<Light> target);
float lightIntensity(Handle<Light> target);
Color rendererTint(Handle<Renderer> target);
Color worldSpriteColor(Handle<WorldSprite> target);
Color textColor(Handle<TextLabel> target);
float imageFillAmount(Handle<Image> target);
Color shadowEffectColor(Handle<UiShadow> target);
}  // namespace Extract

}  // namespace brisk::SerializedTweenerOps
