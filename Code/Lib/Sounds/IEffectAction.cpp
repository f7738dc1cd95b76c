/*
 * Runs the feedback that content attaches, in list order. A lone sound is stored as a list of one,
 * so `invoke` handles a single form.
 */
#include "Code/Lib/Sounds/IEffectAction.h"

#include "Code/Lib/Sounds/SingleSoundInfo.h"
#include "Engine/Assets/Register.h"

namespace brisk {

class IEffectAction::PlayUiSound final : public IEffectAction {
 public:
  PlayUiSound() = default;
  explicit PlayUiSound(Handle<SingleSoundInfo> sound) : _sound(sound) {}

  void invoke() const override {
    // The sound may be left unset in content, and the action then does nothing.
    if (_sound) _sound->playForUI();
  }

 private:
  void loadShorthand(const ContentValue& content) { content.loadInto(_sound); }

  Handle<SingleSoundInfo> _sound;
  AUTHORED_FIELDS(mayBeUnset(_sound));
};

REGISTER_KIND(IEffectAction, IEffectAction::PlayUiSound);

void IEffectActions::invoke() const {
  for (const AnyKind<IEffectAction>& action : _actions) action->invoke();
}

void IEffectActions::loadShorthand(const ContentValue& content) {
  // A value that is not a list is read as a sound and wrapped in a `PlayUiSound`.
  if (content.isList()) {
    content.loadInto(_actions);
  } else {
    _actions = {AnyKind<IEffectAction>::make<IEffectAction::PlayUiSound>(content.as<Handle<SingleSoundInfo>>())};
  }
}

}  // namespace brisk
