/*
 * Registers `MergeUI` as a component kind, with includes for the widget and popup types that its
 * header only declares and its authored fields refer to.
 */
#include "Code/Merge/UI/MergeUI.h"

#include "Code/CommonUI/CommonUI.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Lib/UI/Widgets/ScreenSpaceHealthBarUI.h"
#include "Code/Merge/UI/AllUnlockedUnitsPopup.h"
#include "Code/Merge/UI/NewMergeUnitUnlockedPopup.h"
#include "Code/Merge/UI/SpawnMergeUnitsPopup.h"
#include "Engine/Assets/Register.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk::merge {

REGISTER_KIND(Component, MergeUI);

}  // namespace brisk::merge
