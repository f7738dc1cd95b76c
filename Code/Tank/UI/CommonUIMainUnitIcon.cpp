/*
 * Updates the icon's three state toggles once per frame; callers reach the toggles through the
 * accessors.
 */
#include "Code/Tank/UI/CommonUIMainUnitIcon.h"

#include "Code/Lib/UI/UIButton.h"
#include "Engine/Assets/Register.h"
#include "Engine/UI/Image.h"

namespace brisk::tank {

REGISTER_KIND(Component, CommonUIMainUnitIcon);

void CommonUIMainUnitIcon::onFrame() {
  _unlocked.update();
  _selected.update();
  _chosen.update();
}

}  // namespace brisk::tank
