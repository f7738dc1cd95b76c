/*
 * Takes a farm with two plots and three levels through upgrades, selection and scrolling. Clicks
 * reach the tests through the plot context, whose click event writes the plot into the shared
 * selection. The tracker in the same context bounds the life of the plots, and disposing it
 * removes them from the scene.
 */
#include "Code/Economy/AutoGenCurrencyFarmData.h"
#include "Code/Economy/CurrencyData.h"
#include "Engine/Core/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/UiRect.h"
#include "Tests/Code/Economy/ItemsFixture.h"

namespace brisk {
namespace {

using Farm = AutoGenCurrencyFarmData;

// Member initializers run before the constructor's body, so the Wheat farm is already defined when
// the game data names it.
class FarmsTest : public ItemsTest {
 protected:
  FarmsTest() {
    startGame(R"(_maybeAutoGenCurrencyFarmDatas:
      {_farms: [Wheat], _groundTemplate: {}, _cameraPos: {}, _menuButtonText: shared.ok, _useBoundaries: true, _maxX: 2})");
    context.click.subscribe(tracker, [this](const Farm::Plot& plot) { selected.set(Some::a(plot)); });
  }
  ~FarmsTest() override { tracker.dispose(); }

  // Runs a frame after queueing, so the press has been handled before a release or a move follows.
  static void press(Vector2 pixel) {
    Input::queuePress(0, pixel);
    runFrames();
  }
  static void tap(Vector2 pixel) {
    press(pixel);
    Input::queueRelease(0, pixel);
    runFrames();
  }

  Handle<Farm> wheat = define<Farm>(R"(
    BoxCollider: {}
    AutoGenCurrencyFarmData:
      _id: wheat
      _placementsForTemplates1: [.]
      _plotPlacements: [[0, 0], [2, 0]]
      _upgradeLevels:
        - {_name_: shared.ok, _icon: Common/Icons/Leaf}
        - {_name_: shared.ok, _icon: Common/Icons/Leaf, _priceToUpgrade: 100, _templateForPlacement1: {BoxCollider: {}}}
        - {_name_: shared.ok, _icon: Common/Icons/Leaf, _priceToUpgrade: 200})",
                                    "Wheat");
  DisposableTracker tracker;
  RxRef<Option<Farm::Plot>> selected;
  // Declared last because it is built from the tracker and the selection, and members are
  // initialized in the order of their declaration.
  Farm::PlotContext context{tracker, {}, selected};
};

// The levels cost 100 and then 200. With 100 coins the first upgrade succeeds and the second is
// refused, which leaves level 1 and no coins.
TEST_F(FarmsTest, APlotRisesWhileThePlayerCanPay) {
  const auto plot = wheat->instantiateAll(context)[1];
  held().softCurrency.set(100);
  plot->upgrade();
  plot->upgrade();
  EXPECT_EQ(held().softCurrency.value(), 0);
  EXPECT_EQ(held().autoGenPlotLevels.value()[FarmPlotKey("wheat", 1)], 1);
  const auto model = plot->backing()->owner().child(0);
  // The level's template brings a collider of its own, which has to be switched off on the plot.
  EXPECT_FALSE(model->component<Collider>()->enabled());

  held().softCurrency.set(1000);
  // With 1000 coins one upgrade costs 200 and reaches the last level, so the next one changes
  // nothing and 800 remain.
  plot->upgrade();
  plot->upgrade();
  runFrames();
  EXPECT_EQ(held().softCurrency.value(), 800);
  // The model of the level before is gone once the new level has its place.
  EXPECT_FALSE(model);

  tracker.dispose();
  runFrames();
  EXPECT_FALSE(plot->backing());
}

// The plot starts at level 1 and rises to 2. It is stored under its index 3, together with the id
// of the currency it makes.
TEST_F(FarmsTest, ACraftingPlotStoresItsCurrency) {
  const auto plot = wheat->instantiateOne(tracker, {}, [&](Handle<Farm> copy) {
    return Farm::InitCrafting::create(copy, 3, context, RxRef<int>(1), Content::load<CurrencyData>("Steel"));
  });
  plot->upgrade();
  EXPECT_EQ(held().autoGenPlotLevelsCrafting.value()[3], (CraftingPlot{2, "steel"}));
}

TEST_F(FarmsTest, ATapSelectsAPlotUnlessTheInterfaceTakesIt) {
  const auto plots = wheat->instantiateAll(context);
  EXPECT_EQ(*selected.value(), plots[0]);
  dfg().cameraTr->setPosition(Farm::sceneOrigin + Vector3(0, 6, -12));
  // The pixel is worked out after the camera has moved, since it is valid only for that view.
  const Vector2 second = dfg().mainCamera->worldToScreen(plots[1]->backing()->owner().position()).xy();

  // The image covers the plot on the screen, so the first tap must leave the selection on plot 0.
  // The same tap counts once the cover is gone.
  const auto cover = instantiate(define("Image: {}"), dfg().uiParent->sceneObject());
  tap(second);
  EXPECT_EQ(*selected.value(), plots[0]);
  cover->destroyImmediately();
  tap(second);
  EXPECT_EQ(*selected.value(), plots[1]);
}

TEST_F(FarmsTest, TheGroundFollowsTheFingerUpToTheBoundary) {
  AutoGenCurrencyFarmDatas farms = *dfg().maybeAutoGenCurrencyFarmDatas;
  const auto camera = SceneObject::create("FarmCamera");
  // With a turn of 90 degrees, moving the finger down the screen shifts the camera along x. The
  // tilt of 45 degrees must not change its height.
  camera->setEulerAngles({45, 90, 0});
  press({100, 400});
  farms.update(camera);
  // Each move of 60 pixels is worth one unit. The third would reach 3 but is held at the boundary,
  // _maxX: 2.
  for (const float x : {1.0F, 2.0F, 2.0F}) {
    Input::queueMove(0, Input::primary().position - Vector2(0, 60));
    runFrames();
    farms.update(camera);
    EXPECT_LT(distance(camera->position(), {x, 0, 0}), 0.001);
  }
}

}  // namespace
}  // namespace brisk
