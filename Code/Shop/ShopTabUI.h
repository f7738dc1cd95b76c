/*
 * Gives access to the authored parts of a tab button. `ShopTab` copies the template, then sets the
 * icon on the copy and binds its name, badge and click, so this class holds no state of its own.
 */
#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Image;
class TextLabel;
class UIButton;

/// One button of the shop's tab bar.
class ShopTabUI final : public Component {
 public:
  Handle<UIButton> button() const { return _button; }
  Handle<TextLabel> nameText() const { return _nameText; }
  Handle<SceneObject> notification() const { return _notification; }
  Handle<Image> icon() const { return _icon; }

 private:
  Handle<UIButton> _button;
  Handle<TextLabel> _nameText;
  Handle<SceneObject> _notification;
  Handle<Image> _icon;
  AUTHORED_FIELDS(_button, _nameText, _notification, _icon);
};

}  // namespace brisk
