// Every kind of element that content can put into a toggle.

#include "Code/Lib/Sounds/SingleSoundInfo.h"
#include "Code/Lib/UI/Toggles/ElementBaseMultiTarget.h"
#include "Code/Lib/UI/Toggles/StateToggleBase.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Render/Sprites/WorldSprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiGroup.h"

namespace brisk::StateToggleElement {
namespace {

/// Plays its sound once for each entry into a state whose value is true.
class PlaySoundUI final : public ElementBase<Handle<SingleSoundInfo>, bool> {
 public:
  PlaySoundUI() : ElementBase("PlaySoundUI") {}

 private:
  // A changed `appliedId` counts as a new entry and lets the sound play again. If state 2 holds
  // true and state 0 false, the ids 2, 2, 0, 2 play it at the first and the last step only.
  void Apply(const Handle<SingleSoundInfo>& sound, const bool& value, int appliedId) override {
    if (std::exchange(_lastAppliedId, appliedId) != appliedId) _hasPlayed = false;
    // `value` is tested first, so a step whose value is false does not use up the one play: a
    // later step with the same id can still make the sound.
    if (value && !std::exchange(_hasPlayed, true)) sound->playForUI();
  }
  // A sound has no setting to read back, so the answer is a fixed false.
  bool Extract(const Handle<SingleSoundInfo>& /*sound*/) const override { return false; }
  bool Lerp(float percentage, const bool& from, const bool& to) const override {
    return KeepEnabled::blend(percentage, from, to);
  }

  int _lastAppliedId = -1;
  bool _hasPlayed = false;
};

/// Shows each state as the state of the same number in another toggle, at this toggle's pace.
class DelegateToAnotherStateToggle final : public IElementBase {
 public:
  // The values live in the target's own elements, so there is no list here to fit to the states,
  // nor any to fill in `loadStates`.
  void SetValuesCount(ToggleStates /*states*/) override {}
  // The index is passed on unchanged, so the target needs a state with the same number. The
  // target's recorded state and its own duration play no part in this.
  void Update(float percentage, int toIndex) override { _target->UpdateNested(percentage, toIndex); }
  // The target's elements must note their present look before the first `Update`, just as this
  // toggle's other elements do.
  void RegisterTransitionStart() override { _target->RegisterTransitionStart(); }
  std::string label2() const override {
    return "DelegateToAnotherStateToggle " + (_target ? _target.component()->name() : "");
  }
  void loadStates(ToggleStates /*states*/, const ContentValue& /*content*/) override {}
  // The owning toggle's `check` follows this pointer to find cycles and to compare the states of
  // both toggles.
  const StateToggleBase* delegate() const override { return _target.get(); }

 private:
  void loadShorthand(const ContentValue& content) { content.loadInto(_target); }

  FieldRef<StateToggleBase> _target;
  AUTHORED_FIELDS(_target);
};

REGISTER_KIND(IElementBase, PlaySoundUI);
REGISTER_KIND(IElementBase, DelegateToAnotherStateToggle);

using Action = VornetManagerV2::Action;

/// Unlike `VornetManagerV2::run`, resuming forwards keeps the direction, and only a playing tween is reversed.
void runAction(const Handle<VornetManagerV2>& tween, Action action) {
  // The manager is driven directly for the actions handled here; the others go to the tween's own
  // `run`.
  TweenManager& manager = tween->manager();
  switch (action) {
    case Action::ResumeForwards:
      manager.resume();
      break;
    case Action::Reverse:
      // A tween that is not playing is left as it is. One that is playing forwards is resumed with
      // false, one playing backwards with true.
      if (manager.isPlaying()) manager.resume(!manager.forwards());
      break;
    case Action::ApplyZeroState:
    case Action::StopAndRewind:
      manager.stopAndResetToStart();
      break;
    case Action::ApplyMaxDurationState:
      manager.stopAndResetToEnd();
      break;
    default:
      tween->run(action);
  }
}

// Makes a `Property` from a getter and a setter. Both are template arguments rather than function
// parameters, so the lambdas capture nothing and can turn into the plain function pointers that
// `Property` holds.
template <class Target, auto getter, auto setter>
constexpr auto accessors() {
  using Value = std::decay_t<std::invoke_result_t<decltype(getter), const Target&>>;
  // `Value` is the getter's result without reference or const, so a getter that returns a const
  // reference still gives a type that an element can store for each state.
  return Property<Handle<Target>, Value>{[](const Handle<Target>& target) -> Value { return ((*target).*getter)(); },
                                         [](const Handle<Target>& target, Value value) { ((*target).*setter)(value); }};
}

using RectHandle = Handle<UiRect>;
using Objects = std::vector<Handle<SceneObject>>;

// The axis is a template argument for the same reason as in `accessors`: a lambda that captured it
// could not become a function pointer.
template <Axis axis>
constexpr Property<RectHandle, float> sizeAlong{
    [](const RectHandle& rect) { return rect->size()[indexOf(axis)]; },
    [](const RectHandle& rect, float size) { rect->setSizeAlong(axis, size); }};

/// The value is (min, max).
template <Axis axis>
constexpr Property<RectHandle, Vector2> anchorsAlong{
    [](const RectHandle& rect) {
      return Vector2{rect->anchorMin()[indexOf(axis)], rect->anchorMax()[indexOf(axis)]};
    },
    [](const RectHandle& rect, Vector2 range) {
      // The whole anchor is copied and written back with one axis replaced, so the other axis
      // keeps its range. A horizontal range of (0, 0.5) sets the horizontal minimum to 0 and
      // maximum to 0.5 in a single `setAnchor`.
      UiAnchor anchor = rect->anchor();
      anchor.min[indexOf(axis)] = range.x;
      anchor.max[indexOf(axis)] = range.y;
      rect->setAnchor(anchor);
    }};

constexpr Property<RectHandle, float> positionY{[](const RectHandle& rect) { return rect->anchoredPosition().y; },
                                                [](const RectHandle& rect, float y) {
                                                  // The x is read afresh at each write, so movement
                                                  // along x by other code is kept while y follows the
                                                  // toggle.
                                                  rect->setAnchoredPosition({rect->anchoredPosition().x, y});
                                                }};

constexpr auto active = accessors<SceneObject, &SceneObject::active, &SceneObject::setActive>();

// The first object speaks for the whole list when reading, while writing reaches every object: a
// list that is on, off reads as true. The test for an empty list must come first, since `front`
// needs an element.
constexpr Property<Objects, bool> allActive{
    [](const Objects& objects) { return !objects.empty() && objects.front()->active(); },
    [](const Objects& objects, bool value) {
      for (const Handle<SceneObject> object : objects) object->setActive(value);
    }};

// Nothing is read from the tween: extraction gives the same action whatever the tween is doing.
constexpr Property<Handle<VornetManagerV2>, Action> tweenAction{
    [](const Handle<VornetManagerV2>& /*tween*/) { return Action::PlayForwards; }, runAction};

// `Blend` comes first because a call has to spell it out; `Target` and `Value` are deduced from
// the property. The name serves both as the kind's key and as the element's label.
template <class Blend, class Target, class Value>
void single(std::string_view name, Property<Target, Value> property) {
  registerKind<IElementBase, PropertyElement<Target, Value, Blend>>(name, name, property);
}

// The element keeps its label as a view, so `name` must outlive it, as the string literals below
// do. `enabled` is what the present state's target receives.
template <class Blend, class Target, class Value>
void multi(std::string_view name, Property<Target, Value> property, Value enabled) {
  registerKind<IElementBase, ElementBaseMultiTarget<Target, Value, Blend>>(name, name, property, enabled);
}

// Registration is a side effect of initialising this constant, whose own value is not read.
// Content refers to the kinds by these names, so renaming one breaks the content that uses it.
[[maybe_unused]] const bool registered = [] {
  single<Linear>("LocalScale", accessors<SceneObject, &SceneObject::localScale, &SceneObject::setLocalScale>());
  single<Linear>("GraphicColor", accessors<Graphic, &Graphic::color, &Graphic::setColor>());
  single<Linear>("AnchoredPositionY", positionY);
  single<Linear>("RectSizeX", sizeAlong<Axis::Horizontal>);
  single<Linear>("RectSizeY", sizeAlong<Axis::Vertical>);
  // This one goes by `sizeDelta`, whereas the two single-axis kinds above read `size()` and write
  // through `setSizeAlong`.
  single<Linear>("RectSize", accessors<UiRect, &UiRect::sizeDelta, &UiRect::setSizeDelta>());
  single<Linear>("RectAnchorsX", anchorsAlong<Axis::Horizontal>);
  single<Linear>("RectAnchorsY", anchorsAlong<Axis::Vertical>);
  single<Linear>("GroupAlpha", accessors<UiGroup, &UiGroup::alpha, &UiGroup::setAlpha>());
  single<AlwaysTarget>("TextContent", accessors<TextLabel, &TextLabel::text, &TextLabel::setText>());
  single<AlwaysTarget>("RunTweenAction", tweenAction);
  single<ByBehavior>("ToggleSceneObject", active);
  single<ByBehavior>("ToggleSceneObjects", allActive);
  single<ByBehavior>("ToggleComponent", accessors<Component, &Component::enabled, &Component::setEnabled>());
  single<ByBehavior>("ChangeMaterialForImage", accessors<Image, &Image::material, &Image::setMaterial>());
  single<KeepEnabled>("ToggleRenderer", accessors<Renderer, &Renderer::enabled, &Renderer::setEnabled>());
  single<InstantEffect>("ImageSprite", accessors<Image, &Image::sprite, &Image::setSprite>());
  single<InstantEffect>("WorldSpriteSprite", accessors<WorldSprite, &WorldSprite::sprite, &WorldSprite::setSprite>());
  // Both kinds use the same property, but `ToggleSceneObject` has one object with a bool for each
  // state, while this one has an object for each state and turns on the present state's.
  multi<ByBehavior>("ToggleSceneObject2", active, true);
  // The present state's rect gets a vertical anchor minimum of 0 and maximum of 1.
  multi<Linear>("RectAnchorsY2", anchorsAlong<Axis::Vertical>, Vector2{0, 1});
  return true;
}();

}  // namespace
}  // namespace brisk::StateToggleElement
