/*
 * Reads the current value of one animatable property straight from its target, with a function for
 * each property. They hold no state and do not depend on each other. Each dereferences its handle
 * without a check, so the caller must pass a target that exists.
 */
#include "Code/Lib/Vornet/Version1/SerializedTweenerOps.h"

#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprites/WorldSprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiGroup.h"
#include "Engine/UI/UiShadow.h"

namespace brisk::SerializedTweenerOps::Extract {

Vector3 position(Handle<SceneObject> target) { return target->position(); }
Vector3 localPosition(Handle<SceneObject> target) { return target->localPosition(); }
Vector3 localScale(Handle<SceneObject> target) { return target->localScale(); }
// As three plain angles these combine under Add by addition, so 350 and 20 give 370. The
// quaternion of rotation() combines by multiplication instead.
Vector3 localEulerAngles(Handle<SceneObject> target) { return target->localEulerAngles(); }
Quaternion rotation(Handle<SceneObject> target) { return target->rotation(); }
Vector2 anchoredPosition(Handle<UiRect> target) { return target->anchoredPosition(); }
Color graphicColor(Handle<Graphic> target) { return target->color(); }
// Takes one channel of what graphicColor() returns, and leaves red, green and blue out.
float graphicColorAlpha(Handle<Graphic> target) { return target->color().a; }
float groupAlpha(Handle<UiGroup> target) { return target->alpha(); }
Color lightColor(Handle<Light> target) { return target->color(); }
float lightIntensity(Handle<Light> target) { return target->intensity(); }
// Goes through the renderer's material, so the renderer must have one.
Color rendererTint(Handle<Renderer> target) { return target->material()->color(); }
Color worldSpriteColor(Handle<WorldSprite> target) { return target->color(); }
Color textColor(Handle<TextLabel> target) { return target->color(); }
float imageFillAmount(Handle<Image> target) { return target->fillAmount(); }
Color shadowEffectColor(Handle<UiShadow> target) { return target->effectColor(); }

}  // namespace brisk::SerializedTweenerOps::Extract
