#pragma once

#include <memory>
#include <string>

#include "Code/Economy/Currencies.h"
#include "Code/Economy/TrailItem.h"
#include "Code/Frame/CommonGameInitData.h"
#include "Code/Frame/GameController.h"
#include "Code/Frame/RegisterUnit.h"
#include "Code/Frame/RoadPoints.h"
#include "Code/Frame/UpgradeType.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {

/// The least that a player unit can be. `FakeGameTest::defineUnit` writes its template.
class FakeUnit final : public IMainUnitDataOf<UpgradeType> {
 public:
  ReadOnlyList<UpgradeType> upgradesToGiveOnStart() const override { return {}; }

 private:
  void setupTrail(Handle<TrailItem> /*trail*/) override {}
  Vector3 getSetupTrailOffset(Vector3 position) const override { return position - Vector3::forward(); }
};

/// A mode without rules or interface: it moves while the state is `Playing`, and a test sets everything else.
class FakeRun final : public IGameControlData::Init {
 public:
  FakeRun(CommonGameInitData data, const ReadOnlyList<Vector2>& points) : cgid(std::move(data)), road(points) {}

  bool shouldMove() const override { return state.value().is<ICommonGameState::Playing>(); }
  bool rotateCamera() const override { return true; }
  void reachedEnd() override { ++endsReached; }
  Handle<SceneObject> mainObjTr() const override { return mainObj; }
  Ref<float> horizontalOffset() const override { return sideways; }
  Option<Handle<SceneObject>> cameraPosOverride() const override { return cameraPose; }
  const RoadPoints& roadPoints() const override { return road; }
  float horizontalOffsetForCamera() const override { return 0; }
  void setState(ICommonGameState next) override { state.set(next); }
  ICommonGameState currentState() const override { return state.value(); }
  void update(Handle<SceneObject> /*cameraTr*/, Handle<SceneObject> /*roadTr*/, float distanceTraveled,
              float /*rangeSee*/) override {
    ++updates;
    distanceSeen = distanceTraveled;
  }

  CommonGameInitData cgid;
  RoadPoints road;
  RxRef<ICommonGameState> state;
  Handle<SceneObject> mainObj = SceneObject::create("MainObject", cgid.dfg.roadTr);
  Ref<float> sideways;
  Option<Handle<SceneObject>> cameraPose;
  int endsReached = 0;
  int updates = 0;
  float distanceSeen = 0;
};

class FakeMode final : public IGameControlData {
 public:
  AnyKind<ILevelSelection> levelSelection() const override {
    return AnyKind<ILevelSelection>::make<ILevelSelection::NoSelection>();
  }
  std::unique_ptr<Init> createInit(const DataFromGameData& dfg) const override {
    return std::make_unique<FakeRun>(CommonGameInitData::forMode(*this, levelSelection()->levelIndex(), dfg), _road);
  }
  Option<Handle<Sprite>> roadTexture() const override { return _roadTexture; }
  ReadOnlyList<Handle<IMainUnitData>> allUnitTemplates() const override { return _units; }
  ReadOnlyList<Handle<TrailItem>> trailItems() const override { return _trails; }

 private:
  ReadOnlyList<Vector2> _road{{0, 0}, {0, 100}};
  Option<Handle<Sprite>> _roadTexture;
  ReadOnlyList<Handle<IMainUnitData>> _units;
  ReadOnlyList<Handle<TrailItem>> _trails;
  AUTHORED_FIELDS(_road, _roadTexture, _units, _trails);
};

inline const Kind& fakeUnitKind = registerKind<Component, FakeUnit>("FakeUnit");
inline const Kind& fakeModeKind = registerKind<IGameControlData, FakeMode>("FakeMode");

/// The real content, scene and frame around a `FakeMode`. No online service answers unless the test holds a
/// `LocalServices`.
class FakeGameTest : public EngineTest {
 protected:
  FakeGameTest() { Content::open(Content::defaultFolder()); }

  /// `gameData` is YAML lines on top of the shared `GameData`, such as "_cameraSpeed: 10\n_lootboxes: [Box]"; `mode`
  /// the fields of the `FakeMode`, such as "_units: [Car]". Once for each test.
  static void startGame(const std::string& gameData = {}, const std::string& mode = {}) {
    Content::define("Fake/Shared",
                    "{abstract: true, use: Common/GameData, _inGameMusic: Common/Music/Menu, "
                    "_gameControlData: {FakeMode: {" +
                        mode + "}}}");
    Content::define("Fake/GameData", "use: Fake/Shared\n" + gameData);
    Content::define("Fake/Scene", "{use: Common/Scene, with: {gameData: Fake/GameData}}");
    Content::loadScene("Fake/Scene");
  }

  /// A unit template whose content id and `_id` are both `id`. `fields` and `children` are further entries of a map.
  Handle<FakeUnit> defineUnit(const std::string& id, const std::string& fields = {}, const std::string& children = {}) {
    return define<FakeUnit>("{FakeUnit: {_id: " + id + ", _name_: {English: " + id + ", German: " + id +
                                "}, _icon: Common/Icons/Car, _accessoriesParent: ., " + fields + "}, children: {" +
                                children + "}}",
                            id);
  }

  /// These end with the scene.
  static FakeRun& run() { return dynamic_cast<FakeRun&>(*GameController::instance()->mode()); }
  static const DataFromGameData& dfg() { return run().cgid.dfg; }

  static const Currencies& held() { return Currencies::instance(); }
};

}  // namespace brisk
