/*
 * Draws one boss type for each sub-level at construction, from those the run's level allows, and
 * later runs the one that is due. Starting a fight builds that boss, updates it until it is
 * beaten, and then reports through the callback. The draw is kept, so the type can be asked for
 * before its fight starts.
 */
#include "Code/Tank/Bosses/BossFight.h"

#include <algorithm>

#include "Code/Lib/Functional/Exts/RandomChoice.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Services/FirebaseInit.h"
#include "Code/Tank/Bosses/DropperBoss.h"
#include "Code/Tank/Bosses/SimpleBoss.h"
#include "Code/Tank/Bosses/TetrisBoss.h"
#include "Code/Tank/Run/RunContext.h"

namespace brisk::tank {
namespace {

constexpr int firstLevelWithDropper = 1;
constexpr int firstLevelWithTetris = 3;

std::shared_ptr<Boss> makeBoss(BossType type, const Boss::Arena& arena) {
  if (type == BossType::Dropper) return std::make_shared<DropperBoss>(arena);
  if (type == BossType::Tetris) return std::make_shared<TetrisBoss>(arena);
  return std::make_shared<SimpleBoss>(arena);
}

}  // namespace

BossFight::BossFight(RunContext& run, BlockField& blocks, std::function<void()> onBeaten)
    : _run(run), _blocks(blocks), _onBeaten(std::move(onBeaten)) {
  std::vector<BossType> allowed{BossType::Simple};
  if (run.level() >= firstLevelWithDropper) allowed.push_back(BossType::Dropper);
  if (run.level() >= firstLevelWithTetris) allowed.push_back(BossType::Tetris);
  for (int i = 0; i < run.backing._subLevelsPerlevel; ++i) _bosses.push_back(Exts::random(allowed));
}

BossType BossFight::bossType() const {
  // Sub-levels past the end reuse the last boss: with three drawn, a value of 5 gives index 2.
  return _bosses.at(std::min(static_cast<std::size_t>(_run.subLevel.value()), _bosses.size() - 1));
}

void BossFight::start(const float& dpsNow, float blockNumberMulti) const {
  FirebaseInit::logAnalytics("ReachBoss " + toText(bossType()));
  const auto boss = makeBoss(bossType(), {_run, _blocks, dpsNow, blockNumberMulti});
  // The subscription keeps the boss alive and captures `this`, so the BossFight must outlast the
  // sub-level's tracker. Once the boss is beaten, the callback runs on every update in which the
  // run is playing.
  ASync::instance().onUpdate().subscribe(_run.sublevelTracker, [this, boss] {
    if (!boss->isBeaten()) {
      boss->update();
    } else if (_run.isPlaying()) {
      _onBeaten();
    }
  });
}

}  // namespace brisk::tank
