/*
 * Declares factories for tweeners of scene and UI properties, and defines two templates that tween
 * a bare float or a `Ref`. Making a tweener writes nothing; the property changes once a timeline
 * or a caller moves the tweener through `setRelativeTimePassed` or `applyStateAt`.
 */
#pragma once

#include "Code/Lib/Reactive/Ref.h"
#include "Code/Lib/Vornet/TweenMutatorsU.h"
#include "Code/Lib/Vornet/TweenOps.h"
#include "Code/Lib/Vornet/Tweener.h"

/// Tweeners made by code. An end that is not given is the property's value at the moment of the call.
///
///     managed(Tweeners::tweenScaleFrom(coin, Vector3::zero(), Eases::backOut, 0.3f), coin)->play();
namespace brisk::Tweeners {

using PoseTweener = TweenerPtr<Vector3, Handle<SceneObject>>;
using RectTweener = TweenerPtr<Vector2, Handle<UiRect>>;

// With `relative` set, `start` and `to` are offsets, and the mutator is told to treat each value
// as a change.
PoseTweener tweenTransformVector(Handle<SceneObject> target, Vector3 start, Vector3 to, Ease ease, float duration,
                                 TweenMutator<Vector3, Handle<SceneObject>> mutator, bool relative = false);
PoseTweener tweenPosition(Handle<SceneObject> target, Vector3 start, Vector3 to, Ease ease, float duration,
                          bool relative = false);
PoseTweener tweenPosition(Handle<SceneObject> target, Vector3 to, Ease ease, float duration);
// `to` is a change, not a place. The tween is relative, so `applyStateAt` leaves the target alone,
// and so does a move whose `applyEffectsForRelativeTweens` is false.
PoseTweener tweenPositionRelative(Handle<SceneObject> target, Vector3 to, Ease ease, float duration);
/// Goes on by `to` from where `previous` ends.
PoseTweener tweenPositionRelative(const PoseTweener& previous, Vector3 to, Ease ease, float duration);
PoseTweener tweenLocalPosition(Handle<SceneObject> target, Vector3 start, Vector3 to, Ease ease, float duration);
// The target's present local position becomes the end, so call this before moving the target away
// from where it is to arrive.
PoseTweener tweenLocalPositionFrom(Handle<SceneObject> target, Vector3 from, Ease ease, float duration);
PoseTweener tweenScale(Handle<SceneObject> target, Vector3 from, Vector3 to, Ease ease, float duration);
PoseTweener tweenScaleFrom(Handle<SceneObject> target, Vector3 from, Ease ease, float duration);
/// Ends at `to` itself; only the start is taken from the target.
PoseTweener tweenScaleRelative(Handle<SceneObject> target, Vector3 to, Ease ease, float duration);
PoseTweener tweenScaleMultiply(Handle<SceneObject> target, float multiplier, Ease ease, float duration);
PoseTweener tweenLocalRotation(Handle<SceneObject> target, Vector3 from, Vector3 to, Ease ease, float duration);
RectTweener tweenRectVector(Handle<UiRect> target, Vector2 start, Vector2 to, Ease ease, float duration,
                            TweenMutator<Vector2, Handle<UiRect>> mutator);
RectTweener tweenAnchoredPosition(Handle<UiRect> target, Vector2 start, Vector2 to, Ease ease, float duration);
RectTweener tweenAnchoredPosition(Handle<UiRect> target, Vector2 to, Ease ease, float duration);
// Unlike `tweenPositionRelative` on a target, this gives an absolute tween, with its end fixed at
// the call.
RectTweener tweenAnchoredPositionRelative(Handle<UiRect> target, Vector2 to, Ease ease, float duration);
/// Goes on by `to` from where `previous` ends.
RectTweener tweenAnchoredPositionRelative(const RectTweener& previous, Vector2 to, Ease ease, float duration);
TweenerPtr<Color, Handle<Graphic>> tweenColor(Handle<Graphic> target, Color from, Color to, Ease ease, float duration);
TweenerPtr<Color, Handle<UiShadow>> tweenColor(Handle<UiShadow> target, Color from, Color to, Ease ease,
                                               float duration);
TweenerPtr<Color, Handle<WorldSprite>> tweenColor(Handle<WorldSprite> target, Color from, Color to, Ease ease,
                                                  float duration);
TweenerPtr<float, Handle<Graphic>> tweenColorAlpha(Handle<Graphic> target, float from, float to, Ease ease,
                                                   float duration);
TweenerPtr<float, Handle<Image>> tweenFillAmount(Handle<Image> target, float from, float to, Ease ease, float duration);

// The closure's type is part of the tweener's type and has no name outside, so the result is
// returned as a plain `TweenElementPtr`.
template <class SetValue>
TweenElementPtr tweenFloat(float from, float to, Ease ease, float duration, SetValue setValue) {
  // The mutator drops the target and the relative flag, which mean nothing here. `mutable` lets a
  // setter that changes its own state be called.
  auto mutator = [setValue = std::move(setValue)](float value, Nothing, bool) mutable { setValue(value); };
  return Tweener<float, Nothing, decltype(mutator)>::a({from, to, false, std::move(ease), TweenOps::float_(), duration},
                                                       nothing, std::move(mutator));
}

/// `add` sums two values, for a relative tween.
template <class A, class Add>
TweenerPtr<A, Ref<A>> tweenValue(Ref<A> reference, Tween<A> tween, Add add) {
  return Tweener<A, Ref<A>>::a(std::move(tween), std::move(reference),
                               [add = std::move(add)](A value, const Ref<A>& target, bool relative) {
                                 // A relative value is added to what the reference holds at that
                                 // moment: 10 and a value of 2 give 12 if `add` is a plain sum.
                                 // Changes made by others between two moves are thus kept.
                                 target.set(relative ? add(target.value(), value) : value);
                               });
}

}  // namespace brisk::Tweeners
