/*
 * Registers the tab button as a component kind with the engine.
 */
#include "Code/Shop/ShopTabUI.h"

#include "Code/Lib/UI/UIButton.h"
#include "Engine/Assets/Register.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, ShopTabUI);

}  // namespace brisk
