/*
 * Tints a sector's image yellow while the pointer is on it, and returns it to the stored starter
 * colour otherwise.
 */
#include "Code/CommonUI/Wheels/SpinWheelOption.h"

#include "Engine/Assets/Register.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, SpinWheelOption);

void SpinWheelOption::showUnderPointer(bool isUnderPointer) const {
  constexpr Color highlight = Color::fromBytes(255, 235, 4);
  _image->setColor(isUnderPointer ? highlight : _starterColor);
}

}  // namespace brisk
