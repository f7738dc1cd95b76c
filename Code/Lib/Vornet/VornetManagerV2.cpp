/*
 * Turns an authored timeline into a playable tween and drives it from content actions and from the
 * component's life cycle. Nearly everything goes through manager(), which builds the tween on
 * demand, and recreate() drops it again. Auto-play starts the tween when the component is enabled
 * and stops it when disabled.
 */
#include "Code/Lib/Vornet/VornetManagerV2.h"

#include <stdexcept>

#include "Code/Lib/Vornet/Serialization/Cycles.h"
#include "Code/Lib/Vornet/Serialization/NestedTimeline.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

REGISTER_KIND(Component, VornetManagerV2);

// Gives the timelines nested directly in this one, for the cycle check. Nested elements without a
// target are skipped.
std::vector<VornetManagerV2*> nestedIn(VornetManagerV2* component) {
  std::vector<VornetManagerV2*> nested;
  for (const auto& entry : component->serializedTimeline().elements()) {
    const auto* element = entry.element().as<NestedTimeline>();
    if (element && element->hasTarget()) nested.push_back(element->target().get());
  }
  return nested;
}

}  // namespace

TweenManager& VornetManagerV2::manager() {
  if (!_manager) {
    // The component is handed over as parent only while the game is playing and onCreated() has
    // not yet run.
    const auto parent = Some::opt(Runtime::isPlaying() && !_awakeCalled, Handle<Component>(this));
    _manager = std::make_shared<TweenManager>(timeline(), TweenManagerLifetime::unbounded(), _time, _looping,
                                              sceneObject(), parent, TweenCallSite::here());
  }
  return *_manager;
}

void VornetManagerV2::run(Action action) {
  TweenManager& tween = manager();
  switch (action) {
    case Action::PlayForwards:
      tween.play(true);
      return;
    case Action::PlayBackwards:
      tween.play(false);
      return;
    case Action::ResumeForwards:
      tween.resume(true);
      return;
    case Action::ResumeBackwards:
      tween.resume(false);
      return;
    case Action::Resume:
      tween.resume();
      return;
    case Action::Stop:
      tween.stop();
      return;
    case Action::Reverse:
      tween.reverse();
      return;
    case Action::Rewind:
      tween.rewind(false);
      return;
    case Action::RewindWithEffectsForRelative:
      tween.rewind(true);
      return;
    case Action::ApplyZeroState:
      // This and the next case work on the timeline itself, and do not tell the tween to play or
      // stop.
      tween.timeline().applyAtStart();
      return;
    case Action::ApplyMaxDurationState:
      tween.timeline().applyAtEnd();
      return;
    case Action::StopAndRewind:
      tween.stop().rewind(false);
      return;
    case Action::StopAndResetToStart:
      tween.stopAndResetToStart();
      return;
    case Action::StopAndResetToEnd:
      tween.stopAndResetToEnd();
      return;
  }
  // Each known action returns above, so only a number outside the enum gets here, such as 14 when
  // the last action is 13.
  throw std::invalid_argument(format("Unknown tween action {0}", static_cast<int>(action)));
}

void VornetManagerV2::run(Handle<VornetManagerV2> component, Action action) {
  if (component) component->run(action);
}

void VornetManagerV2::recreate() {
  // Both must go: a manager that stayed would still hold the timeline it was built with.
  _manager = nullptr;
  _timeline.invalidate();
}

std::string VornetManagerV2::getSceneObjectPath(Handle<SceneObject> object) {
  // Climbs until an object has no parent, so the object's own name comes first and the root's
  // last.
  return object->parent() ? object->name() + " < " + getSceneObjectPath(object->parent()) : object->name();
}

void VornetManagerV2::onEnabled() {
  if (_autoPlayMode != AutoPlayMode::OnEnabled) return;
  // The reset comes before play, so that elements which start late also show their start state
  // from the beginning.
  manager().timeline().resetAllElementsToStart();
  if (isActiveAndEnabled()) manager().play(true);  // A callback of the reset may have switched the object off.
}

void VornetManagerV2::onDisabled() {
  if (_autoPlayMode == AutoPlayMode::OnEnabled) manager().stop();
}

void VornetManagerV2::onDestroyed() {
  // Uses the field rather than manager(), so that destroying a component that never played does
  // not build a tween just to stop it.
  if (_manager) _manager->stop();
}

void VornetManagerV2::check(ContentCheck& check) {
  check.require(!containsItself(this, nestedIn), "the timeline contains itself");
}

}  // namespace brisk
