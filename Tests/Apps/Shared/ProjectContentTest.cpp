#include <gmock/gmock.h>

#include "Engine/Core/TextFile.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::Contains;
using testing::EndsWith;

class ProjectContentTest : public EngineTest {
 protected:
  /// Opens the project's content with `replacement` in place of the line of the file `id` that holds `line`.
  static void openWith(const std::string& id, const std::string& line, const std::string& replacement = {}) {
    Content::open(Content::defaultFolder());
    std::string yaml = TextFile::read(Content::defaultFolder() + "/" + id + ".yaml").value();
    const auto at = yaml.find(line);
    ASSERT_NE(at, std::string::npos) << id << " holds no " << line;
    const auto start = yaml.rfind('\n', at) + 1;
    yaml.replace(start, yaml.find('\n', at) - start, replacement);
    Content::define(id, yaml);
  }
};

TEST_F(ProjectContentTest, ATableKeyedByAKindMustNameEveryKind) {
  struct Case {
    std::string id, line, missing;
  };
  const Case cases[] = {
      {"Tank/GameData", "FrontShooters: tank.gate.front", "Missing key `FrontShooters`"},
      {"Common/Screens/Shop", "HeadTop: shop.place.headTop", "Missing key `HeadTop`"},
  };
  for (const Case& each : cases) {
    openWith(each.id, each.line);
    EXPECT_THAT(Content::checkAll(), Contains(EndsWith(each.missing))) << each.id;
  }
}

TEST_F(ProjectContentTest, AQuantityOutOfBoundsAndATextThatIsNoUtf8AreMistakesOnTheirLines) {
  struct Case {
    std::string id, line, replacement, mistake;
  };
  const Case cases[] = {
      {"Runner/Units/Dune", "_priceSoftCurrency", "  _priceSoftCurrency: -1200",
       "Runner/Units/Dune.yaml:5: _priceSoftCurrency must be a number from 0 to 1000000000"},
      {"Common/GameDataWithPacks", "HardCurrencyReward: 20", "      _rewards: [HardCurrencyReward: -120]",
       "Common/GameDataWithPacks.yaml:11: the amount must be a number from 0 to 1000000000"},
      {"Runner/Meta/Farms", "_priceToUpgrade: 150", "          _priceToUpgrade: -150",
       "Runner/Meta/Farms.yaml:35: _priceToUpgrade must be a number from 0 to 1000000000"},
      {"Runner/Meta/Goods", "_priceInSoftCurrency: 100", "    _priceInSoftCurrency: 1e38",
       "Runner/Meta/Goods.yaml:14: _priceInSoftCurrency must be a number from 0 to 1000000000"},
      {"Runner/Meta/Goods", "_recipePrice: 1200", "      - _recipePrice: -1",
       "Runner/Meta/Goods.yaml:41: _recipePrice must be a number from 0 to 1000000000"},
      {"Runner/Meta/Goods", "_count: 4}]}",
       "      - {_recipePrice: 500, _minLevel: 3, _requirements: [{_item: Runner/Meta/Goods/Strawberry, _count: -4}]}",
       "Runner/Meta/Goods.yaml:31: _count must be a number from 0 to 1000000"},
      {"Runner/Meta/Lootboxes", "{_weight: 35,", "        - {_weight: 1e38, _rewards: [SoftCurrencyReward: 150]}",
       "Runner/Meta/Lootboxes.yaml:13: _weight must be a number from 0 to 1000000"},
      {"Runner/Meta/Lootboxes", "{_weight: 35,", "        - {_weight: 35, _rewards: [SoftCurrencyReward: -150]}",
       "Runner/Meta/Lootboxes.yaml:13: the amount must be a number from 0 to 1000000000"},
      {"TopDown/Heroes/Bastion", "_attackInterval: 0.8", "    _attackInterval: -0.8",
       "TopDown/Heroes/Bastion.yaml:14: _attackInterval must be a number from 0 to 86400"},
      {"TopDown/Heroes/Bastion", "_projectilesCount: 2", "    _projectilesCount: 2147483647",
       "TopDown/Heroes/Bastion.yaml:16: _projectilesCount must be a number from 0 to 1000000"},
      {"TopDown/Heroes/Bastion", "_projectileRicochetCount: 1", "    _projectileRicochetCount: -1",
       "TopDown/Heroes/Bastion.yaml:17: _projectileRicochetCount must be a number from 0 to 1000000"},
      {"TopDown/Enemies", "_attackInterval: 1.2}}", "      behaviour: {Hugger: {_moveSpeed: 2.2, _attackInterval: -1}}",
       "TopDown/Enemies.yaml:49: _attackInterval must be a number from 0 to 86400"},
      {"Merge/Units", "_attackInterval: 1.4199684",
       "       _levelRequired: 0, _health: 26, _damage: 8.370965, _attackInterval: -1, _priceHardCurrency: 10}",
       "Merge/Units.yaml:8: _attackInterval must be a number from 0 to 86400"},
      {"Merge/Units", "_damage: 8.370965",
       "       _levelRequired: 0, _health: 26, _damage: -50, _attackInterval: 1.4199684, _priceHardCurrency: 10}",
       "Merge/Units.yaml:8: _damage must be a number from 0 to 1000000"},
      {"Merge/Units", "_damage: 8.370965",
       "       _levelRequired: 0, _health: -26, _damage: 8.370965, _attackInterval: 1.4199684, _priceHardCurrency: 10}",
       "Merge/Units.yaml:8: _health must be a number from 0 to 1000000"},
      {"Merge/Units", "_damage: 8.370965",
       "       _levelRequired: 0, _health: 26, _damage: 0, _attackInterval: 1.4199684, _priceHardCurrency: 10}",
       "Merge/Units.yaml:8: _damage must not be zero"},
      {"Merge/GameData", "_meleeAttackInterval: 1.4", "    _meleeAttackInterval: -1",
       "Merge/GameData.yaml:22: _meleeAttackInterval must be a number from 0 to 86400"},
      {"Merge/GameData", "_rangedAttackInterval: 1.6", "    _rangedAttackInterval: 1e30",
       "Merge/GameData.yaml:23: _rangedAttackInterval must be a number from 0 to 86400"},
      {"Merge/GameData", "_rangedAttackInterval: 1.6", "    _rangedAttackInterval: 0",
       "Merge/GameData.yaml:23: _rangedAttackInterval must not be zero"},
      {"Merge/GameData", "_damagePerLevel: 21", "    _damagePerLevel: -21",
       "Merge/GameData.yaml:21: _damagePerLevel must be a number from 0 to 1000000"},
      {"Runner/GameData", "_mapLength: 400", "    _mapLength: 1e30",
       "Runner/GameData.yaml:11: _mapLength must be a number from 0 to 100000"},
      {"Runner/GameData", "_distanceGold: 15", "        _distanceGold: 1e30",
       "Runner/GameData.yaml:69: _distanceGold must be a number from 0 to 100000"},
      {"Common/Screens/Parts/FinishReward",
       "CountUpText:", "    CountUpText: {_label: Amount, _seconds: 1e30, _onCounted: Common/Sounds/Coin}",
       "Common/Screens/Parts/FinishReward.yaml:23: _seconds must be a number from 0 to 86400"},
      {"Runner/GameData", "_obstacleStartingOffset: 25", "    _obstacleStartingOffset: -25",
       "Runner/GameData.yaml:13: _obstacleStartingOffset must be a number from 0 to 100000"},
      {"Runner/GameData", "_roadSegments: 12", "    _roadSegments: 2147483647",
       "Runner/GameData.yaml:14: _roadSegments must be a number from 0 to 1000000"},
      {"Runner/Rules/Pickups", "_count: 2,",
       "    _limitCountPerLevel: {_count: -2, _distanceThatNeedToPassToForget: 400}",
       "Runner/Rules/Pickups.yaml:49: _count must be a number from 0 to 1000000"},
      {"Runner/Rules/Pickups", "_count: 2,",
       "    _limitCountPerLevel: {_count: 2, _distanceThatNeedToPassToForget: -1}",
       "Runner/Rules/Pickups.yaml:49: _distanceThatNeedToPassToForget must be a number from 0 to 100000"},
      {"Common/CommonUI", "_duration: 0.18", "    _duration: 1e30",
       "Common/CommonUI.yaml:37: _duration must be a number from 0 to 86400"},
      {"Common/UI/BlankButton", "_startsAt: 0.08",
       "        - {LocalScale: [1.05, 1, 1e30, QuadInOut], _startsAt: 0.08}",
       "Common/UI/BlankButton.yaml:27: _duration must be a number from 0 to 86400"},
      {"Common/UI/BlankButton", "_startsAt: 0.08", "        - {LocalScale: [1.05, 1, 0.16, QuadInOut], _startsAt: -1}",
       "Common/UI/BlankButton.yaml:27: _startsAt must be a number from 0 to 86400"},
      {"Common/Languages/German", "runner.unit.dune", "runner.unit.dune: Du\xc3ne",
       "Common/Languages/German.yaml:235: this line is not UTF-8 text"},
  };
  for (const Case& each : cases) {
    openWith(each.id, each.line, each.replacement);
    EXPECT_THAT(Content::checkAll(), Contains(EndsWith(each.mistake))) << each.id << ": " << each.replacement;
  }
}

}  // namespace
}  // namespace brisk
