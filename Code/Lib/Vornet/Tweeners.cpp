/*
 * Builds tweeners by passing each variant down to a few general ones, which pair the two ends with
 * the ops of the value type and a mutator for the property. Vector3 properties go through
 * `tweenTransformVector`, the rest through `absolute`. Where a start or end is read from the
 * target, that happens during the call, not when the tweener plays, so steps that follow one
 * another need explicit ends or the overloads that take `previous`.
 */
#include "Code/Lib/Vornet/Tweeners.h"

#include "Engine/UI/UiRect.h"

namespace brisk::Tweeners {
namespace {

// `A` is deduced from the two ends, not from `ops`, whose nested type allows no deduction. The
// tweener stores the default `TweenMutator<A, T>`, so whatever is passed as `mutator` must convert
// to that.
template <class A, class T, class Mutator>
TweenerPtr<A, T> absolute(T target, typename Tween<A>::Ops ops, A from, A to, Ease ease, float duration,
                          Mutator mutator) {
  // The false marks the tween as not relative, so the mutator gets whole values and `applyStateAt`
  // can show them.
  return Tweener<A, T>::a({from, to, false, std::move(ease), std::move(ops), duration}, target, std::move(mutator));
}

}  // namespace

PoseTweener tweenTransformVector(Handle<SceneObject> target, Vector3 start, Vector3 to, Ease ease, float duration,
                                 TweenMutator<Vector3, Handle<SceneObject>> mutator, bool relative) {
  return PoseTweener::element_type::a({start, to, relative, std::move(ease), TweenOps::vector3(), duration}, target,
                                      std::move(mutator));
}

PoseTweener tweenPosition(Handle<SceneObject> target, Vector3 start, Vector3 to, Ease ease, float duration,
                          bool relative) {
  return tweenTransformVector(target, start, to, std::move(ease), duration, TweenMutatorsU::position, relative);
}

PoseTweener tweenPosition(Handle<SceneObject> target, Vector3 to, Ease ease, float duration) {
  return tweenPosition(target, target->position(), to, std::move(ease), duration);
}

PoseTweener tweenPositionRelative(Handle<SceneObject> target, Vector3 to, Ease ease, float duration) {
  // Starting at zero, `to` is the whole change, and the relative flag is passed on to the mutator
  // with each value.
  return tweenPosition(target, Vector3::zero(), to, std::move(ease), duration, true);
}

PoseTweener tweenPositionRelative(const PoseTweener& previous, Vector3 to, Ease ease, float duration) {
  // With `previous` ending at (1, 0, 0) and `to` (0, 2, 0), this runs from (1, 0, 0) to (1, 2, 0).
  // The tween is absolute and takes that end as a position, so `previous` must be absolute too: a
  // relative one ends in an offset.
  return tweenPosition(previous->target(), previous->tween().end(), previous->tween().end() + to, std::move(ease),
                       duration);
}

PoseTweener tweenLocalPosition(Handle<SceneObject> target, Vector3 start, Vector3 to, Ease ease, float duration) {
  return tweenTransformVector(target, start, to, std::move(ease), duration, TweenMutatorsU::localPosition);
}

PoseTweener tweenLocalPositionFrom(Handle<SceneObject> target, Vector3 from, Ease ease, float duration) {
  return tweenLocalPosition(target, from, target->localPosition(), std::move(ease), duration);
}

PoseTweener tweenScale(Handle<SceneObject> target, Vector3 from, Vector3 to, Ease ease, float duration) {
  return tweenTransformVector(target, from, to, std::move(ease), duration, TweenMutatorsU::localScale);
}

PoseTweener tweenScaleFrom(Handle<SceneObject> target, Vector3 from, Ease ease, float duration) {
  return tweenScale(target, from, target->localScale(), std::move(ease), duration);
}

PoseTweener tweenScaleRelative(Handle<SceneObject> target, Vector3 to, Ease ease, float duration) {
  return tweenScale(target, target->localScale(), to, std::move(ease), duration);
}

PoseTweener tweenScaleMultiply(Handle<SceneObject> target, float multiplier, Ease ease, float duration) {
  // The scale is read here for the end and again in the callee for the start: 2 with a multiplier
  // of 1.5 goes from 2 to 3.
  return tweenScaleRelative(target, target->localScale() * multiplier, std::move(ease), duration);
}

PoseTweener tweenLocalRotation(Handle<SceneObject> target, Vector3 from, Vector3 to, Ease ease, float duration) {
  // Euler angles use the same vector ops as positions; nothing here picks the shorter way round
  // between 350 and 10 degrees.
  return tweenTransformVector(target, from, to, std::move(ease), duration, TweenMutatorsU::localEulerAngles);
}

RectTweener tweenRectVector(Handle<UiRect> target, Vector2 start, Vector2 to, Ease ease, float duration,
                            TweenMutator<Vector2, Handle<UiRect>> mutator) {
  return absolute(target, TweenOps::vector2(), start, to, std::move(ease), duration, std::move(mutator));
}

RectTweener tweenAnchoredPosition(Handle<UiRect> target, Vector2 start, Vector2 to, Ease ease, float duration) {
  return tweenRectVector(target, start, to, std::move(ease), duration, TweenMutatorsU::anchoredPosition);
}

RectTweener tweenAnchoredPosition(Handle<UiRect> target, Vector2 to, Ease ease, float duration) {
  return tweenAnchoredPosition(target, target->anchoredPosition(), to, std::move(ease), duration);
}

RectTweener tweenAnchoredPositionRelative(Handle<UiRect> target, Vector2 to, Ease ease, float duration) {
  // The offset is added before the tween is made, so the tween itself is absolute: from (10, 0)
  // with `to` (0, 5) it ends at (10, 5) on every play.
  return tweenAnchoredPosition(target, target->anchoredPosition() + to, std::move(ease), duration);
}

RectTweener tweenAnchoredPositionRelative(const RectTweener& previous, Vector2 to, Ease ease, float duration) {
  // Reads nothing from the target, so a chain can be made before its first part plays.
  return tweenAnchoredPosition(previous->target(), previous->tween().end(), previous->tween().end() + to,
                               std::move(ease), duration);
}

TweenerPtr<Color, Handle<Graphic>> tweenColor(Handle<Graphic> target, Color from, Color to, Ease ease, float duration) {
  return absolute(target, TweenOps::color(), from, to, std::move(ease), duration, TweenMutatorsU::graphicColor);
}

TweenerPtr<Color, Handle<UiShadow>> tweenColor(Handle<UiShadow> target, Color from, Color to, Ease ease,
                                               float duration) {
  return absolute(target, TweenOps::color(), from, to, std::move(ease), duration, TweenMutatorsU::shadowEffectColor);
}

TweenerPtr<Color, Handle<WorldSprite>> tweenColor(Handle<WorldSprite> target, Color from, Color to, Ease ease,
                                                  float duration) {
  return absolute(target, TweenOps::color(), from, to, std::move(ease), duration, TweenMutatorsU::worldSpriteColor);
}

TweenerPtr<float, Handle<Graphic>> tweenColorAlpha(Handle<Graphic> target, float from, float to, Ease ease,
                                                   float duration) {
  return absolute(target, TweenOps::float_(), from, to, std::move(ease), duration, TweenMutatorsU::graphicColorAlpha);
}

TweenerPtr<float, Handle<Image>> tweenFillAmount(Handle<Image> target, float from, float to, Ease ease,
                                                 float duration) {
  return absolute(target, TweenOps::float_(), from, to, std::move(ease), duration, TweenMutatorsU::imageFillAmount);
}

}  // namespace brisk::Tweeners
