/*
 * Fills a row with its text, mark and click action before activating it; until `show` has supplied
 * an action, a click does nothing.
 */
#include "Engine/UI/Widgets/DropdownItem.h"

#include "Engine/Assets/Register.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, DropdownItem);

void DropdownItem::show(const std::string& text, bool chosen, std::function<void()> onClick) {
  owner().setName(text);
  _label->setText(text);
  _mark->setActive(chosen);
  _onClick = std::move(onClick);
  owner().setActive(true);
}

void DropdownItem::onPointerClick(const PointerEvent& /*event*/) {
  if (_onClick) _onClick();
}

}  // namespace brisk
