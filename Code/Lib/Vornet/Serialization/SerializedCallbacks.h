/*
 * Callbacks that content sets up as data: each holds handles to what it works on, names an object
 * through getTarget() and acts in invoke(). The AUTHORED_FIELDS_AFTER lists put a callback's own
 * fields after those of its base class, and loadShorthand() is the entry for a short form of the
 * same data. The particle callbacks share their targets and their invoke() in one base class, and
 * differ only in what they do to a single system.
 */
#pragma once

#include <vector>

#include "Code/Lib/Vornet/Serialization/CallbackBase.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Engine/Render/Effects/ParticleSystem.h"

namespace brisk {

// A declaration is enough here, because the sound is held only through a Handle; code that looks
// inside it needs the full type.
class SingleSoundInfo;

// getTarget(), isValid() and invoke() are final, so a new particle callback supplies invokeFor()
// and, if it needs them, fields of its own.
class ParticleSystemBase : public CallbackBase {
 public:
  Handle<EngineObject> getTarget() const final;
  bool isValid() const final;

 protected:
  void invoke() const final;
  virtual void invokeFor(ParticleSystem& system, bool withChildren) const = 0;
  /// One system or a list of them.
  void loadShorthand(const ContentValue& content);

 private:
  // Starts as one null handle and not as an empty list, in keeping with nonEmpty() below.
  std::vector<Handle<ParticleSystem>> _particleSystems{nullptr};
  bool _withChildren = false;
  AUTHORED_FIELDS_AFTER(CallbackBase, nonEmpty(_particleSystems), _withChildren);
};

class ParticleSystemPlay final : public ParticleSystemBase {
 private:
  void invokeFor(ParticleSystem& system, bool withChildren) const override { system.play(withChildren); }
};

class ParticleSystemStop final : public ParticleSystemBase {
 private:
  void invokeFor(ParticleSystem& system, bool withChildren) const override { system.stop(withChildren, _stopBehavior); }

  ParticleStop _stopBehavior = ParticleStop::StopEmitting;
  AUTHORED_FIELDS_AFTER(ParticleSystemBase, _stopBehavior);
};

class TweenManagerCallback final : public CallbackBase {
 public:
  Handle<EngineObject> getTarget() const override { return _manager; }

 private:
  void invoke() const override;
  void loadShorthand(const ContentValue& content);

  Handle<VornetManagerV2> _manager;
  VornetManagerV2::Action _action = VornetManagerV2::Action::PlayForwards;
  AUTHORED_FIELDS_AFTER(CallbackBase, _manager, _action);
};

class PlaySingleSoundCallback final : public CallbackBase {
 public:
  Handle<EngineObject> getTarget() const override;

 private:
  void invoke() const override;
  void loadShorthand(const ContentValue& sound);

  Handle<SingleSoundInfo> _soundInfo;
  /// Without one it plays as an interface sound.
  Option<Handle<SceneObject>> _target;
  AUTHORED_FIELDS_AFTER(CallbackBase, _soundInfo, _target);
};

class EnableSceneObjectCallback final : public CallbackBase {
 public:
  // Has to be spelled out, since the constructor with arguments would otherwise suppress it.
  EnableSceneObjectCallback() = default;
  EnableSceneObjectCallback(Handle<SceneObject> sceneObject, bool state) : _sceneObject(sceneObject), _state(state) {}

  Handle<EngineObject> getTarget() const override;

 private:
  void invoke() const override;
  void loadShorthand(const ContentValue& content);

  Handle<SceneObject> _sceneObject;
  bool _state = false;
  AUTHORED_FIELDS_AFTER(CallbackBase, _sceneObject, _state);
};

class EnableBehaviourCallback final : public CallbackBase {
 public:
  Handle<EngineObject> getTarget() const override { return _behaviour; }

 private:
  // Passes on a fixed state and does not toggle: without an authored _state the component is
  // disabled.
  void invoke() const override { _behaviour->setEnabled(_state); }
  void loadShorthand(const ContentValue& content);

  Handle<Component> _behaviour;
  bool _state = false;
  AUTHORED_FIELDS_AFTER(CallbackBase, _behaviour, _state);
};

}  // namespace brisk
