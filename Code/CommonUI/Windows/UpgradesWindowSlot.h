#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Image;
class TextLabel;
class UIButton;
class UiRect;
class VornetManagerV2;
struct UpgradeOffer;

/// One row on a reel of the upgrades window.
class UpgradesWindowSlot final : public Component {
 public:
  Handle<UiRect> rt() const { return _rt; }
  Handle<UIButton> button() const { return _button; }

  void show(const UpgradeOffer& offer);
  /// The reel has stopped on this row.
  void showAsChosen();

 private:
  Handle<UiRect> _rt;
  Handle<UIButton> _button;
  Handle<Image> _icon;
  Handle<TextLabel> _nameText;
  Handle<VornetManagerV2> _chosenTween;
  AUTHORED_FIELDS(_rt, _button, _icon, _nameText, _chosenTween);
};

}  // namespace brisk
