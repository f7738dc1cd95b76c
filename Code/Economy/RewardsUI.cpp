#include "Code/Economy/RewardsUI.h"

#include <array>

#include "Code/Economy/Currencies.h"
#include "Code/Economy/RewardLooks.h"
#include "Code/Economy/SingleRewardUI.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Clock.h"
#include "Engine/UI/UiRect.h"

namespace brisk {
namespace {

/// Two columns that grow from the middle outward, in halves of a cell.
constexpr std::array<Vector2, 10> places{
    {{-1, 0}, {1, 0}, {-1, -2}, {1, -2}, {-1, 2}, {1, 2}, {-1, -4}, {1, -4}, {-1, 4}, {1, 4}}};
constexpr float cellToItemWidth = 1.2F;

}  // namespace

REGISTER_KIND(Component, RewardsUI);

void RewardsUI::init(const ITracker& tracker, const RewardLooks& looks, const IRxVal<Option<int>>& screen) {
  _itemTemplate->owner().setActive(false);
  _onShown.DoTransitionManualUpdate(false);
  _looks = std::make_shared<const RewardLooks>(looks);
  _tracker = tracker;
  _screen = screen;
  Currencies::instance().onRewardsClaimed.subscribe(tracker,
                                                    [this](const RewardList& rewards, Nothing) { enqueue(rewards); });
  screen.subscribe(tracker, [this] {
    ++_screenChanges;
    _screenChangedAt = Clock::frameCount();
  });
}

void RewardsUI::onFrame() { _onShown.update(); }

void RewardsUI::enqueue(const RewardList& rewards) {
  const bool wasEmpty = _queue.empty();
  for (const IReward& reward : rewards) _queue.push_back({reward, Clock::frameCount()});
  if (wasEmpty || _takingSequences == 0) startSequence();
}

void RewardsUI::startSequence() {
  ++_takingSequences;
  _tracker.track(ASync::runRoutine(showSequence()));
}

void RewardsUI::shade(int change) {
  const bool wasShaded = _shadingSequences > 0;
  _shadingSequences += change;
  if (wasShaded != (_shadingSequences > 0)) _onShown.DoTransitionManualUpdate(!wasShaded);
}

void RewardsUI::dropLeftBehind() {
  const bool onAScreen = _screen.value().isSome();
  std::erase_if(_queue, [&](const Queued& queued) { return !onAScreen || queued.frame < _screenChangedAt; });
}

// Several may run at once: they share the queue, and each sends off only its own items. A sequence belongs to the
// screen that shows when it first runs, after the frame of its claim, so that a window that pays as it closes shows its
// rewards on the screen beneath it.
Routine RewardsUI::showSequence() {
  const int screen = _screenChanges;
  const bool onAScreen = _screen.value().isSome();
  const auto staysOnItsScreen = [this, screen, onAScreen] { return onAScreen && _screenChanges == screen; };
  if (onAScreen) {
    _onStart.invoke();
    shade(1);
  }

  std::vector<Handle<SingleRewardUI>> items;
  std::vector<SingleRewardUI::FlyAway> flyAways;
  double nextItemAt = Clock::preciseTime() + _delayBefore;
  while (staysOnItsScreen() && (!_queue.empty() || Clock::preciseTime() < nextItemAt + _stayTime)) {
    if (!_queue.empty() && Clock::preciseTime() >= nextItemAt) {
      const IReward reward = _queue.front().reward;
      _queue.pop_front();
      items.push_back(placeItem(items.size()));
      _onItemSpawned.invoke();
      flyAways.push_back(items.back()->spawn(reward, *_looks));
      nextItemAt = Clock::preciseTime() + _interval;
    }
    co_await Wait::nextFrame();
  }
  --_takingSequences;

  // What was claimed for a screen that has gone leaves with it, shade and all; what came with the new one is shown.
  const bool cutShort = !staysOnItsScreen();
  if (cutShort) {
    dropLeftBehind();
    if (onAScreen) shade(-1);
    if (!_queue.empty() && _takingSequences == 0) startSequence();
  }

  std::vector<Future<Nothing>> flights;
  flights.reserve(flyAways.size());
  for (const auto& flyAway : flyAways) flights.push_back(flyAway());
  _flyOut.invoke();
  for (const auto& flight : flights) {
    while (!flight.isCompleted()) co_await Wait::nextFrame();
  }

  for (const auto item : items) item->owner().destroy();
  if (!cutShort) shade(-1);
}

Handle<SingleRewardUI> RewardsUI::placeItem(std::size_t index) const {
  const auto item = instantiate(_itemTemplate, _itemTemplate->owner().parent());
  item->owner().setActive(true);
  const auto rect = item->owner().component<UiRect>();
  rect->setAnchoredPosition(places[index % places.size()] * (rect->rect().width * 0.5F * cellToItemWidth));
  return item;
}

}  // namespace brisk
