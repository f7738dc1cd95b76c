#pragma once

#include <string>
#include <vector>

#include "Code/CommonUI/CommonUIInit.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Services/IAdsManager.h"
#include "Code/Shop/ShopItemUI.h"
#include "Code/Shop/ShopScreen.h"
#include "Code/Shop/ShopTabUI.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/TextLabel.h"
#include "Tests/Code/GameFixture.h"

namespace brisk {

/// Ads that end when the test says so.
class ManualAds final : public IAdsManager {
 public:
  IRxVal<IRewardedAdState> rewardedAdState() const override { return state; }

  std::vector<std::string> purposes;
  Promise<bool> running;
  RxRef<IRewardedAdState> state{IRewardedAdState::ready([this](const std::string& purpose) {
    purposes.push_back(purpose);
    running = Promise<bool>();
    return running.future();
  })};
};

/// The real shop screen around a fake mode.
class ShopFixture : public FakeGameTest {
 protected:
  using Names = std::vector<std::string>;

  ~ShopFixture() override { Scene::load([] {}); }

  /// After `startGame`.
  void openShop(int level = 0, const ReadOnlyList<ShopTabData::Ptr>& modeTabs = {},
                const ShopDescription& unitDescription = {}) {
    CommonGameInitData cgid = run().cgid;
    cgid.level = level;
    cgid.dfg.adsManager = &ads;
    const ModeCatalogueOf<FakeUnit, UpgradeType> catalogue{units, forEverySlot(unitDescription)};
    const auto ui = instantiate(Content::load<CommonUI>("Common/CommonUI"), cgid.dfg.uiParent->sceneObject());
    const CommonUI::Init init(ui, {.cgid = cgid,
                                   .state = run().state,
                                   .levelProgressRx = RxVal::a(0.0F),
                                   .subLevelRx = RxVal::a(-1),
                                   .chosenMainUnitRx = chosenUnit,
                                   .unlockedMainUnits = held().unlockedUnits,
                                   .catalogue = catalogue,
                                   .lastTimeScreenWasTouchedRx = RxRef<float>(0),
                                   .temporaryMainUnitIdRxForPreview = preview,
                                   .backgroundSpriteRx = RxVal::a(Handle<BackgroundSprite>()),
                                   .cameraTransformOverride = {},
                                   .additionalShopTabs = modeTabs,
                                   .restartSameSubLevel = {},
                                   .getStartButtonText = [](int) { return RxVal::a("Start"); },
                                   .gainedSoftCurrencyCount = RxVal::a(Option<int>())});
    screen = ui->owner().componentInChildren<ShopScreen>(Inactive::Include)->sceneObject();
    run().state.set(ICommonGameState::Shop{});
    runSeconds(0.5F);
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
  bool isEnabled(const std::string& name) const { return find<UIButton>(name) && find<UIButton>(name)->isEnabled(); }

  /// Empty for a button that is not there.
  std::string labelOf(const std::string& name) const {
    const Handle<UIButton> button = find<UIButton>(name);
    return button ? button->owner().componentInChildren<TextLabel>()->text() : "";
  }

  /// Clicks these buttons in turn, wherever they are scrolled to.
  void click(const Names& names) const {
    for (const std::string& name : names) {
      find<UIButton>(name)->onPointerClick({});
      runFrames(2);
    }
  }

  static float coins() { return held().softCurrency.value(); }
  bool shopBadgeIsOn() const { return screen->parent()->findChild("MainMenuScreen/Safe/Openers/ShopSlot/Shop/Badge")->active(); }

  ManualAds ads;
  std::vector<Handle<FakeUnit>> units;
  RxRef<std::string> chosenUnit{"Ant"};
  RxRef<Option<MainUnitPreviewData>> preview;
  Handle<SceneObject> screen;
};

}  // namespace brisk
