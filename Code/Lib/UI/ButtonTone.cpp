/*
 * Works out the tone anew in each late frame, so one that is still wanted returns by itself once a
 * disabled button is enabled again.
 */
#include "Code/Lib/UI/ButtonTone.h"

#include "Code/Lib/UI/UIButton.h"
#include "Engine/Assets/Register.h"

namespace brisk {

REGISTER_KIND(Component, ButtonTone);

void ButtonTone::onLateFrame() { _tone.SetInstant(_shown && _button->currentState() != UIButton::State::Disabled); }

}  // namespace brisk
