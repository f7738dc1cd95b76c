/*
 * Opens the real shop screen for a test and offers short ways to press its buttons and read what
 * it shows. Units must be added before `openShop`, which hands them to the fake mode along with
 * the chosen unit and the preview, so a test and the screen share those two values. The screen
 * found there is the root of the later lookups, which go by object name.
 */
#pragma once

#include <string>
#include <vector>

#include "Code/CommonUI/ShopTabData.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Shop/ShopItemUI.h"
#include "Code/Shop/ShopTabUI.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/TextLabel.h"
#include "Tests/Code/CommonUI/ScreensFixture.h"

namespace brisk {

/// The real shop screen around a fake mode.
class ShopFixture : public ScreensFixture {
 protected:
  using Names = std::vector<std::string>;

  /// After `startGame`.
  void openShop(int level = 0, const ReadOnlyList<ShopTabData::Ptr>& modeTabs = {}) {
    describeMode(level, units);
    mode.chosenMainUnitRx = chosenUnit;
    mode.temporaryMainUnitIdRxForPreview = preview;
    mode.additionalShopTabs = modeTabs;
    screen = showScreens().context().backing()->owner().findChild("ShopScreen");
    tap("Shop");
  }

  void addUnit(const std::string& id, const std::string& fields = {}, const std::string& children = {}) {
    units.push_back(defineUnit(id, fields, children));
  }

  /// The active object of that name on the shop screen; empty when there is none.
  template <class View>
  Handle<View> find(const std::string& name) const {
    return Exts::firstOpt(screen->componentsInChildren<View>(), [&](Handle<View> view) { return view->name() == name; })
        .getOrElse({});
  }

  template <class View>
  Names shown() const {
    Names names;
    for (const Handle<View> view : screen->componentsInChildren<View>()) names.push_back(view->name());
    return names;
  }

  Handle<ShopItemUI> card(const std::string& id) const { return find<ShopItemUI>(id); }
  // Also false for a button that is not there, so a false result does not show that the button
  // exists.
  bool isEnabled(const std::string& name) const { return find<UIButton>(name) && find<UIButton>(name)->isEnabled(); }

  /// Empty for a button that is not there.
  std::string labelOf(const std::string& name) const {
    const Handle<UIButton> button = find<UIButton>(name);
    return button ? button->owner().componentInChildren<TextLabel>()->text() : "";
  }

  /// Clicks these buttons in turn, wherever they are scrolled to.
  void click(const Names& names) const {
    runFrames(2);
    for (const std::string& name : names) {
      // Looked up only now, so a name may be that of a card or button that an earlier click
      // brought up. The handler is called directly, and the name must be on the screen.
      find<UIButton>(name)->onPointerClick({});
      runFrames(2);
    }
  }

  static float coins() { return held().softCurrency.value(); }
  bool shopBadgeIsOn() const {
    return screen->parent()->findChild("MainMenuScreen/Safe/Openers/ShopSlot/Shop/Badge")->active();
  }

  std::vector<Handle<FakeUnit>> units;
  RxRef<std::string> chosenUnit{"Ant"};
  RxRef<Option<MainUnitPreviewData>> preview;
  Handle<SceneObject> screen;
};

}  // namespace brisk
