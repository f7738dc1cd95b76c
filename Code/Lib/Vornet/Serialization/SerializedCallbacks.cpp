/*
 * Implements the callbacks that act on other objects when a timeline passes them: particle
 * systems, other managers, sounds, and objects or components to switch. The timeline reaches them
 * through `invoke`, after the base class has matched the direction. The shorthand loaders fill the
 * same fields from a single value or a short list.
 */
#include "Code/Lib/Vornet/Serialization/SerializedCallbacks.h"

#include <algorithm>

#include "Code/Lib/Sounds/SingleSoundInfo.h"
#include "Code/Lib/Vornet/Serialization/LoadKind.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

REGISTER_KIND(ISerializedTweenTimelineElementBase, ParticleSystemPlay);
REGISTER_KIND(ISerializedTweenTimelineElementBase, ParticleSystemStop);
REGISTER_KIND(ISerializedTweenTimelineElementBase, TweenManagerCallback);
REGISTER_KIND(ISerializedTweenTimelineElementBase, PlaySingleSoundCallback);
REGISTER_KIND(ISerializedTweenTimelineElementBase, EnableSceneObjectCallback);
REGISTER_KIND(ISerializedTweenTimelineElementBase, EnableBehaviourCallback);

Handle<EngineObject> ParticleSystemBase::getTarget() const {
  // The first system stands for the whole group.
  return _particleSystems.empty() ? nullptr : _particleSystems.front();
}

bool ParticleSystemBase::isValid() const {
  // One missing system rules out the whole element, because `invoke` dereferences each of them.
  // Emptiness needs its own test, since `all_of` holds for an empty list.
  return !_particleSystems.empty() && std::all_of(_particleSystems.begin(), _particleSystems.end(),
                                                  [](Handle<ParticleSystem> system) { return system.exists(); });
}

void ParticleSystemBase::invoke() const {
  for (const Handle<ParticleSystem> system : _particleSystems) invokeFor(*system, _withChildren);
}

void ParticleSystemBase::loadShorthand(const ContentValue& content) {
  // Content may give one system without a list around it; it becomes a list of one.
  if (content.isList()) {
    content.loadInto(_particleSystems);
  } else {
    _particleSystems = {content.as<Handle<ParticleSystem>>()};
  }
}

void TweenManagerCallback::invoke() const {
  // Outside play the callback does nothing, even if a timeline passes it.
  if (Runtime::isPlaying()) VornetManagerV2::run(_manager, _action);
}

void TweenManagerCallback::loadShorthand(const ContentValue& content) {
  // The action may be left out and then keeps the value it had.
  loadInOrder(content, 1, "[manager, action]", _manager, _action);
}

// The sound, not `_target`, since it can play without an object to play at.
Handle<EngineObject> PlaySingleSoundCallback::getTarget() const { return _soundInfo; }

void PlaySingleSoundCallback::invoke() const {
  // With a target the sound is played at that object, otherwise as a sound of the UI.
  if (_target) {
    _soundInfo->play(*_target);
  } else {
    _soundInfo->playForUI();
  }
}

void PlaySingleSoundCallback::loadShorthand(const ContentValue& sound) { sound.loadInto(_soundInfo); }

Handle<EngineObject> EnableSceneObjectCallback::getTarget() const { return _sceneObject; }

void EnableSceneObjectCallback::invoke() const {
  if (_sceneObject) _sceneObject->setActive(_state);
}

void EnableSceneObjectCallback::loadShorthand(const ContentValue& content) {
  // Both items are required: an object without a state fails to load rather than taking a default.
  loadInOrder(content, 2, "[object, true or false]", _sceneObject, _state);
}

void EnableBehaviourCallback::loadShorthand(const ContentValue& content) {
  loadInOrder(content, 2, "[component, true or false]", _behaviour, _state);
}

}  // namespace brisk
