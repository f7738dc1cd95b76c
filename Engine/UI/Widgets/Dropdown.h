#pragma once

#include <string>
#include <vector>

#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiComponent.h"
#include "Engine/UI/Widgets/ValueChangeSource.h"

namespace brisk {

class DropdownItem;
class SoundSource;
class TextLabel;

/// Shows one of several texts. A click opens the list of all of them above everything else; choosing one or tapping
/// outside closes it.
class Dropdown final : public UiComponent, public ClickHandler, public Pressable, public ValueChangeSource<int> {
 public:
  const std::vector<std::string>& options() const { return _options; }
  void addOption(std::string text);
  /// Goes back to position 0 without telling the listeners.
  void clearOptions();

  /// The chosen option's position.
  int value() const { return _value; }
  /// A position beyond the ends means that end. Tells the listeners if it is a new one.
  void setValue(int position);
  void setValueWithoutNotify(int position);

  bool isOpen() const { return _overlay.exists(); }
  void open();
  void close();

  void onPointerClick(const PointerEvent& event) override;

  void onCreated() override;
  void onDisabled() override { close(); }
  void onRectSizeChanged() override { close(); }

 private:
  void playClickSound() const;
  void showValue();
  void fillList(UiRect& list);
  void placeList(UiRect& list, float height) const;
  void check(ContentCheck& check);

  Handle<TextLabel> _caption;
  /// An inactive panel that holds a scroll view with one `DropdownItem` in its content. An open list is a copy of it,
  /// as wide as the dropdown and at most as high as this.
  Handle<UiRect> _list;
  std::vector<std::string> _options;
  int _value = 0;
  /// Heard when a click opens the list or chooses from it.
  Handle<SoundSource> _clickSound;
  AUTHORED_FIELDS(_caption, _list, _options, _value, mayBeUnset(_clickSound));

  Handle<SceneObject> _overlay;
};

}  // namespace brisk
