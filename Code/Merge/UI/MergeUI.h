#pragma once

#include "Code/Frame/ICommonGameState.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Code/Lib/UI/Toggles/StateToggleEnum.h"
#include "Engine/Scene/Component.h"

namespace brisk {
class CommonUI;
class Image;
class ScreenSpaceHealthBarUI;
class TextLabel;
class UIButton;
class UiRect;
}  // namespace brisk

namespace brisk::merge {

class AllUnlockedUnitsPopup;
class NewMergeUnitUnlockedPopup;
class SpawnMergeUnitsPopup;

/// The widgets that the merge game adds to the common screens. `MergeUI::Init` brings them to life.
class MergeUI final : public Component {
 public:
  class Init;
  class Tutorial;

  /// The units' bars are copied beside it.
  Handle<ScreenSpaceHealthBarUI> healthBarTemplate() const { return _healthBarTemplate; }
  Handle<CommonUI> commonUI() const { return _commonUI; }

 private:
  Handle<CommonUI> _commonUI;
  Handle<UIButton> _rangedButton;
  Handle<UIButton> _meleeButton;
  Handle<UIButton> _allUnlockedButton;
  Handle<UIButton> _spawnMergeUnitsPopupButton;
  Handle<Image> _enemyHealthBarImageFill;
  Handle<Image> _alliesHealthBarImageFill;
  Handle<TextLabel> _rangedButtonPriceText;
  Handle<TextLabel> _meleeButtonPriceText;
  /// On while the coins do not reach, so that a tap plays an ad: the button then shows the ad's offer in place of its
  /// price.
  StateToggleBool _rangedAdOffer;
  StateToggleBool _meleeAdOffer;
  StateToggleEnum<CommonGameStateEnum> _commonGameStateToggle2;
  Handle<ScreenSpaceHealthBarUI> _healthBarTemplate;
  Handle<NewMergeUnitUnlockedPopup> _newMergeUnitUnlockedPopup;
  Handle<AllUnlockedUnitsPopup> _allUnlockedUnitsPopup;
  Handle<SpawnMergeUnitsPopup> _spawnMergeUnitsPopup;
  /// On during the close-up of a first merge.
  StateToggleBool _hideUI;
  Handle<SceneObject> _mergeTutorial;
  Handle<SceneObject> _spawnRangedTutorial;
  Handle<SceneObject> _spawnMeleeTutorial;
  Handle<SceneObject> _clickStartTutorial;
  Handle<SceneObject> _moveUnitTutorial;
  /// The hint of moving shows a drag between these two, which stand on the fighter and on the front row before it.
  Handle<UiRect> _moveUnitFrom;
  Handle<UiRect> _moveUnitTo;
  AUTHORED_FIELDS(_commonUI, _rangedButton, _meleeButton, _allUnlockedButton, _spawnMergeUnitsPopupButton,
                  _enemyHealthBarImageFill, _alliesHealthBarImageFill, _rangedButtonPriceText, _meleeButtonPriceText,
                  _rangedAdOffer, _meleeAdOffer, _commonGameStateToggle2, _healthBarTemplate,
                  _newMergeUnitUnlockedPopup, _allUnlockedUnitsPopup, _spawnMergeUnitsPopup, _hideUI, _mergeTutorial,
                  _spawnRangedTutorial, _spawnMeleeTutorial, _clickStartTutorial, _moveUnitTutorial, _moveUnitFrom,
                  _moveUnitTo);
};

}  // namespace brisk::merge
