#include "Code/Merge/UI/Tutorial.h"

#include <algorithm>

#include "Code/CommonUI/CommonUI.h"
#include "Code/Economy/Currencies.h"
#include "Code/Lib/Persistence/PrefVal.h"
#include "Code/Lib/Reactive/Reactive.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Lib/UI/Widgets/WorldPointOnCanvas.h"
#include "Code/Merge/Grid/MergeGameGrid.h"
#include "Code/Merge/Level.h"
#include "Code/Merge/UI/NewMergeUnitUnlockedPopup.h"
#include "Code/Services/FirebaseInit.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::merge {
namespace {

enum Lesson { fighting, buyingRanged, merging, moving, longPast = 9999 };

/// The last lesson that made sure the player could pay. Each does so once, or every restart would mint the price anew.
constexpr const char* toppedUpLessonKey = "merge_tutorial_topped_up";
constexpr float secondsForPurchaseToArrive = 0.01F;
constexpr float patienceSeconds = 10;
/// Where the first fighter bought lands, and so where the hint of the merging lesson leaves the merged unit.
constexpr Cell cellToMoveFrom{3, 2};
/// The hint's finger touches the fighter's chest, in world units above its cell.
constexpr Vector3 fingerAboveCell{0, 0.35F, 0};

template <class Predicate>
bool anyUnit(const Arrangement& units, Predicate matches) {
  return std::any_of(units.begin(), units.end(), [&](const auto& entry) { return matches(entry.first, entry.second); });
}

bool hasMergedUnit(const Arrangement& units) {
  return anyUnit(units, [](Cell, Template<MergeMainUnit> unit) { return unit.template_()->levelRequired() == 1; });
}

bool hasPair(const Arrangement& units) {
  return anyUnit(units, [&](Cell cell, Template<MergeMainUnit> unit) {
    return anyUnit(units,
                   [&](Cell otherCell, Template<MergeMainUnit> other) { return otherCell != cell && other == unit; });
  });
}

bool isShooter(Template<MergeMainUnit> unit) { return unit.template_()->isRanged(); }

bool hasShooter(const Arrangement& units) {
  return anyUnit(units, [](Cell, Template<MergeMainUnit> unit) { return isShooter(unit); });
}

/// The fighter that the lesson of moving teaches with: the one where the first fighter landed, or else the strongest.
Option<Template<MergeMainUnit>> fighterToMove(const Arrangement& units) {
  if (const auto first = units.get_(cellToMoveFrom); first && !isShooter(*first)) return first;
  Option<Template<MergeMainUnit>> strongest;
  for (const auto& [cell, unit] : units) {
    if (isShooter(unit)) continue;
    if (!strongest || unit.template_()->levelRequired() > strongest->template_()->levelRequired()) {
      strongest = Some::a(unit);
    }
  }
  return strongest;
}

/// The cell behind the front row nearest to where the first fighter lands that holds a unit of the fighter's kind.
Option<Cell> cellOfFighter(const Arrangement& units, Template<MergeMainUnit> fighter) {
  const auto distance = [](Cell cell) {
    const int across = cell.x - cellToMoveFrom.x;
    const int along = cell.y - cellToMoveFrom.y;
    return across * across + along * along;
  };
  Option<Cell> nearest;
  for (const auto& [cell, unit] : units) {
    if (unit != fighter || cell.y == 0) continue;
    if (!nearest || distance(cell) < distance(*nearest)) nearest = Some::a(cell);
  }
  return nearest;
}

}  // namespace

MergeUI::Tutorial::Tutorial(Handle<MergeUI> ui, const Level& level, Handle<MergeGameGrid> grid, ITracker tracker)
    : _ui(ui), _level(level), _grid(grid), _tracker(std::move(tracker)) {
  if (level.game.isAutomated()) level.timesClickedBattle.set(longPast);
  const int lesson = level.timesClickedBattle.value();
  FirebaseInit::logAnalytics("ftue", {{"times", lesson}});
  // A battle left before its end is no step of the lesson: a restart comes back to the same one.
  level.state.changes().subscribe(
      _tracker, [times = level.timesClickedBattle](const ICommonGameState& from, const ICommonGameState& to) {
        if (to.is<ICommonGameState::Finished>() && !from.is<ICommonGameState::Finished>()) {
          times.set(math::toInt(times.value() + 1.0));
        }
      });

  ui->_spawnMergeUnitsPopupButton->owner().setActive(lesson > merging);
  ui->_rangedButton->owner().setActive(lesson == buyingRanged || lesson > merging);
  ui->_meleeButton->owner().setActive(lesson >= merging);
  for (const auto hint : {ui->_mergeTutorial, ui->_spawnRangedTutorial, ui->_spawnMeleeTutorial,
                          ui->_clickStartTutorial, ui->_moveUnitTutorial}) {
    hint->setActive(false);
  }

  // The first fighter is free, so a shooter or a pair can only have been bought in the lesson that sells it.
  const Arrangement owned = level.grid.owned().value();
  if (lesson == fighting) {
    pointAtStart();
  } else if (lesson == buyingRanged) {
    teachBuying(Prices::Kind::Ranged, ui->_rangedButton, ui->_spawnRangedTutorial, hasShooter(owned),
                [this] { pointAtStart(); });
  } else if (lesson == merging) {
    teachBuying(Prices::Kind::Melee, ui->_meleeButton, ui->_spawnMeleeTutorial, hasPair(owned) || hasMergedUnit(owned),
                [this] { teachMerging(); });
  } else if (lesson == moving) {
    teachMoving();
  }
}

void MergeUI::Tutorial::teachBuying(Prices::Kind kind, Handle<UIButton> button, Handle<SceneObject> hint,
                                    bool hasBought, const Closure<void()>& then) const {
  showStart(false);
  if (hasBought) {
    button->owner().setActive(false);
    return then();
  }
  hint->setActive(true);
  topUp(kind);
  once(button->onClick(), [button, hint, then] {
    hint->setActive(false);
    button->owner().setActive(false);
    then();
  });
}

void MergeUI::Tutorial::topUp(Prices::Kind kind) const {
  const PrefValInt toppedUpLesson{toppedUpLessonKey, -1};
  const int lesson = _level.timesClickedBattle.value();
  if (toppedUpLesson.value() >= lesson) return;
  toppedUpLesson.set(lesson);
  const IRxRef<float> coins = Currencies::instance().softCurrency;
  coins.set(std::max(coins.value(), static_cast<float>(_level.prices.nextUnitRx(kind).value())));
}

void MergeUI::Tutorial::teachMerging() const {
  // A merge made before a restart shows no popup any more.
  if (hasMergedUnit(_level.grid.owned().value())) return pointAtStart();
  _ui->_mergeTutorial->setActive(true);
  _level.after(secondsForPurchaseToArrive, [this] {
    const auto isUnderWay = [shown = _level.grid.shown()] {
      return hasMergedUnit(shown.value()) || !hasPair(shown.value());
    };
    once(ASync::instance().onUpdate().discardValue().filter(isUnderWay), [this] {
      _ui->_mergeTutorial->setActive(false);
      awaitMergeResult();
    });
  });
}

void MergeUI::Tutorial::awaitMergeResult() const {
  const IRxVal<bool> popupShows = _ui->_newMergeUnitUnlockedPopup->visible();
  const Subject<Nothing> waitedInVain;
  _level.after(patienceSeconds, [popupShows, waitedInVain] {
    if (!popupShows.value()) waitedInVain.push(nothing);
  });
  const auto popupClosed = popupShows.changes().filter([](bool before, bool now) { return before && !now; });
  once(popupClosed.joinDiscard(waitedInVain), [this] { pointAtStart(); });
}

void MergeUI::Tutorial::teachMoving() const {
  const auto pupil = fighterToMove(_level.grid.owned().value());
  if (!pupil) return;
  _ui->_moveUnitTutorial->setActive(true);
  showStart(false);
  _ui->_meleeButton->owner().setActive(false);
  _ui->_rangedButton->owner().setActive(false);
  const DisposableTracker lesson;
  _tracker.track(lesson);
  pointAtFighter(*pupil, lesson);

  // A unit in the hand is still owned, so only a merge can leave the lesson without its pupil.
  const auto isOver = [pupil = *pupil](const Arrangement& owned) {
    return anyUnit(owned, [&](Cell cell, Template<MergeMainUnit> unit) { return unit == pupil && cell.y == 0; }) ||
           !anyUnit(owned, [&](Cell, Template<MergeMainUnit> unit) { return unit == pupil; });
  };
  // Once it is over, the buttons of buying come back, as they are after the lessons: a fighter that already stands in
  // front when the level starts asks for nothing, and leaves the player free to buy before the battle.
  once(_level.grid.owned().map(isOver).filterTrue(), [this, lesson] {
    lesson.dispose();
    _ui->_moveUnitTutorial->setActive(false);
    _ui->_meleeButton->owner().setActive(true);
    _ui->_rangedButton->owner().setActive(true);
    pointAtStart();
  });
}

void MergeUI::Tutorial::pointAtFighter(Template<MergeMainUnit> fighter, const ITracker& tracker) const {
  const IRxVal<Option<Cell>> fighterCell =
      _level.grid.owned().map([fighter](const Arrangement& owned) { return cellOfFighter(owned, fighter); });
  fighterCell.subscribeWithSubTracker(tracker, [this](const Option<Cell>& cell, const ITracker& whileThere) {
    if (!cell) return;
    // A spoiled save may hold a cell that the grid lacks.
    const auto from = _grid->cell(*cell);
    const auto to = _grid->cell({cell->x, 0});
    if (!from || !to) return;
    followOnCanvas(_ui->_moveUnitFrom, from->sceneObject(), fingerAboveCell, whileThere);
    followOnCanvas(_ui->_moveUnitTo, to->sceneObject(), fingerAboveCell, whileThere);
  });
}

void MergeUI::Tutorial::pointAtStart() const {
  showStart(true);
  const auto hint = _ui->_clickStartTutorial;
  hint->setActive(true);
  once(_ui->_commonUI->startButton()->onClick(), [hint] { hint->setActive(false); });
}

void MergeUI::Tutorial::showStart(bool shown) const { _ui->_commonUI->startButton()->owner().setActive(shown); }

void MergeUI::Tutorial::once(const IRxObservable<Nothing>& event, const Closure<void()>& action) const {
  event.subscribeForOneEvent(_tracker, [action] { action(); });
}

}  // namespace brisk::merge
