// The table of the properties that content can tween. docs/content/tweens.md lists it for authors.

#include "Code/Lib/Vornet/Serialization/SerializedTweenerV2.h"
#include "Engine/Assets/Register.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprites/WorldSprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/UiLayout.h"
#include "Engine/UI/UiGroup.h"

namespace brisk {
namespace {

using namespace TweenerColors;
using Family = ISerializedTweenTimelineElementBase;

// Unscoped, so that an axis converts to the index that operator[] takes.
enum Part { X, Y, Z };
// For kinds that belong to none of the colour groups.
constexpr Color plain = Color::white();

/// A getter and its setter, as a property.
template <class T, auto get, auto set>
constexpr auto whole(Color color) {
  using Value = std::invoke_result_t<decltype(get), const T&>;
  // get and set are template arguments, so the lambdas capture nothing and convert to the function
  // pointers of the property. std::invoke accepts member functions and free functions alike, and
  // the getter's return type becomes the type of the tweened value.
  return TweenedProperty<T, Value>{[](const T& object) { return std::invoke(get, object); },
                                   [](T& object, Value value) { std::invoke(set, object, value); }, color};
}

/// One component of a vector; the others are kept.
template <class T, auto get, auto set, Part axis>
constexpr TweenedProperty<T, float> part(Color color) {
  return {[](const T& object) { return (object.*get)()[axis]; },
          [](T& object, float value) {
            // The vector is read afresh for each write, so tweens of X and Y can run side by side:
            // an x of 5 on (1, 2, 3) gives (5, 2, 3).
            auto vector = (object.*get)();
            vector[axis] = value;
            (object.*set)(vector);
          },
          color};
}

// Kinds with the same object and value types share one class. LocalScaleX and LocalPositionX both
// tween a float of a SceneObject, and differ only in the property passed on here.
template <class T, class Value>
void add(std::string_view name, TweenedProperty<T, Value> property) {
  registerKind<Family, SerializedTweenerV2<T, Value>>(name, property);
}

// Here the ends are handles to objects of the target's type: the getter reads from them, while the
// setter writes to the target.
template <class T, class Value>
void addBetweenTargets(std::string_view name, TweenedProperty<T, Value> property) {
  registerKind<Family, SerializedTweenerV2<T, Value, Handle<T>>>(name, property);
}

/// An axis that the parent has flattened cannot reach any scale, and keeps the one that it has.
void setWorldScale(SceneObject& object, Vector3 scale) {
  // Without a parent nothing is inherited, and the world scale is the local one.
  const Vector3 inherited = object.parent() ? object.parent()->worldScale() : Vector3::one();
  Vector3 local = object.localScale();
  for (const Part axis : {X, Y, Z}) {
    // A wanted 3 under a parent scaled by 2 gives a local 1.5.
    if (inherited[axis] != 0) local[axis] = scale[axis] / inherited[axis];
  }
  object.setLocalScale(local);
}

// The pair holds the lower and the upper anchor of one axis, not an x and a y: anchors from (0,
// 0.2) to (1, 0.8) give (0.2, 0.8) for Y.
template <Part axis>
Vector2 anchorSpan(const UiRect& rect) {
  return {rect.anchorMin()[axis], rect.anchorMax()[axis]};
}

template <Part axis>
void setAnchorSpan(UiRect& rect, Vector2 span) {
  // Starting from the present anchor keeps the other axis, and a single setAnchor() moves both
  // ends together.
  UiAnchor anchor = rect.anchor();
  anchor.min[axis] = span.x;
  anchor.max[axis] = span.y;
  rect.setAnchor(anchor);
}

// Reads the lower anchor alone. Where the two differ the upper one goes unseen, and the first
// setAnchorLine() brings both to one place.
template <Part axis>
float anchorLine(const UiRect& rect) {
  return rect.anchorMin()[axis];
}

template <Part axis>
void setAnchorLine(UiRect& rect, float at) {
  setAnchorSpan<axis>(rect, {at, at});
}

void setAnchorPoint(UiRect& rect, Vector2 point) { rect.setAnchor({point, point}); }

float imageAlpha(const Image& image) { return image.color().a; }
// Changes the alpha alone, whereas ImageColor writes the whole colour.
void setImageAlpha(Image& image, float alpha) { image.setColor(image.color().withAlpha(alpha)); }

/// Keeps a layout in step with the tweens that run beside it.
class UpdateLayout final : public SerializedTweenerV2Base<UiRect> {
 public:
  // The time does not matter: each step marks the rect again, so the layout keeps up for as long
  // as the duration lasts.
  void applyStateAt(float /*time*/) override { UiLayout::markForRebuild(*_target); }
  // {UpdateLayout: 0.5} runs for half a second. There is no start, end or ease to give.
  void loadShorthand(const ContentValue& seconds) { seconds.loadInto(_duration); }
};

void addPoseKinds() {
  using S = SceneObject;
  // These names are the keys by which content picks a kind, so renaming one breaks the content
  // that uses it.
  addBetweenTargets("PositionBetweenTargets", whole<S, &S::position, &S::setPosition>(cPosition));
  addBetweenTargets("ScaleBetweenTargets", whole<S, &S::worldScale, setWorldScale>(cScale));
  add("LocalScale", whole<S, &S::localScale, &S::setLocalScale>(cScale));
  add("LocalScaleX", part<S, &S::localScale, &S::setLocalScale, X>(cScale));
  add("LocalScaleY", part<S, &S::localScale, &S::setLocalScale, Y>(cScale));
  add("LocalScaleZ", part<S, &S::localScale, &S::setLocalScale, Z>(cScale));
  add("LocalPosition", whole<S, &S::localPosition, &S::setLocalPosition>(cPosition));
  add("LocalPositionX", part<S, &S::localPosition, &S::setLocalPosition, X>(cPosition));
  add("LocalPositionY", part<S, &S::localPosition, &S::setLocalPosition, Y>(cPosition));
  add("LocalPositionZ", part<S, &S::localPosition, &S::setLocalPosition, Z>(cPosition));
  // Angles blend as plain numbers: halfway from 350 to 10 is 180, not 0.
  add("LocalRotationX", part<S, &S::localEulerAngles, &S::setLocalEulerAngles, X>(cRotation));
  add("LocalRotationY", part<S, &S::localEulerAngles, &S::setLocalEulerAngles, Y>(cRotation));
  add("LocalRotation2D", part<S, &S::localEulerAngles, &S::setLocalEulerAngles, Z>(cRotation));
}

void addRectKinds() {
  using R = UiRect;
  // Works on size, where RectSize below works on sizeDelta.
  addBetweenTargets("RectSizeBetweenTargets", whole<R, &R::size, &R::setSize>(plain));
  add("AnchoredPosition", whole<R, &R::anchoredPosition, &R::setAnchoredPosition>(cPosition));
  add("AnchoredPositionX", part<R, &R::anchoredPosition, &R::setAnchoredPosition, X>(cPosition));
  add("AnchoredPositionY", part<R, &R::anchoredPosition, &R::setAnchoredPosition, Y>(cPosition));
  add("PivotY", part<R, &R::pivot, &R::setPivot, Y>(cPosition));
  add("RectOffsetMin", whole<R, &R::offsetMin, &R::setOffsetMin>(cAnchors));
  add("RectOffsetMax", whole<R, &R::offsetMax, &R::setOffsetMax>(cAnchors));
  add("RectSize", whole<R, &R::sizeDelta, &R::setSizeDelta>(cAnchors));
  add("RectSizeX", part<R, &R::sizeDelta, &R::setSizeDelta, X>(cAnchors));
  add("RectSizeY", part<R, &R::sizeDelta, &R::setSizeDelta, Y>(cAnchors));
  // Reads the lower corner but writes both, so the rect ends up anchored to a single point.
  add("RectSimpleAnchors", whole<R, &R::anchorMin, setAnchorPoint>(cAnchors));
  add("RectSimpleAnchorsX", whole<R, anchorLine<X>, setAnchorLine<X>>(cAnchors));
  add("RectSimpleAnchorsY", whole<R, anchorLine<Y>, setAnchorLine<Y>>(cAnchors));
  // The two components are the lower and upper anchor of the axis: a tween from (0, 1) to (0.5,
  // 0.5) closes a full span on its middle.
  add("RectAnchorsX", whole<R, anchorSpan<X>, setAnchorSpan<X>>(cAnchors));
  add("RectAnchorsY", whole<R, anchorSpan<Y>, setAnchorSpan<Y>>(cAnchors));
  registerKind<Family, UpdateLayout>("UpdateLayout");
}

void addLookAndSoundKinds() {
  add("ImageColor", whole<Image, &Image::color, &Image::setColor>(cColor));
  add("ImageAlpha", whole<Image, imageAlpha, setImageAlpha>(cAlpha));
  add("ImageFillAmount", whole<Image, &Image::fillAmount, &Image::setFillAmount>(plain));
  add("GraphicColor", whole<Graphic, &Graphic::color, &Graphic::setColor>(cColor));
  add("GroupAlpha", whole<UiGroup, &UiGroup::alpha, &UiGroup::setAlpha>(cAlpha));
  // A text in the world has a colour just as a sprite has.
  add("WorldSpriteColor", whole<WorldGraphic, &WorldGraphic::color, &WorldGraphic::setColor>(cColor));
  // Keeps the width, since part() writes the size back with only Y changed.
  add("WorldSpriteSizeY", part<WorldSprite, &WorldSprite::size, &WorldSprite::setSize, Y>(cScale));
  add("MaterialColor", whole<Material, &Material::color, &Material::setColor>(cColor));
  add("AudioSourceVolume", whole<SoundSource, &SoundSource::volume, &SoundSource::setVolume>(plain));
}

// Initialising this variable is what runs the registration, so no other code has to call it. The
// value itself is never read.
[[maybe_unused]] const bool registered = [] {
  addPoseKinds();
  addRectKinds();
  addLookAndSoundKinds();
  return true;
}();

}  // namespace
}  // namespace brisk
