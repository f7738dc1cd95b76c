/*
 * Queues claimed rewards and shows them through coroutines. A claim reaches enqueue, which starts
 * showSequence if the queue was empty; the sequence spawns one item at a time, waits, sends its
 * items off and destroys them. init must come first, because it sets the looks that the sequence
 * reads.
 */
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

void RewardsUI::init(const ITracker& tracker, const RewardLooks& looks) {
  _itemTemplate->owner().setActive(false);
  _onShown.DoTransitionManualUpdate(false);
  // The copy is shared, so the caller's looks need not outlive this call.
  _looks = std::make_shared<const RewardLooks>(looks);
  Currencies::instance().onRewardsClaimed.subscribe(
      tracker, [this, tracker](const RewardList& rewards, Nothing) { enqueue(rewards, tracker); });
}

void RewardsUI::onFrame() { _onShown.update(); }

void RewardsUI::enqueue(const RewardList& rewards, const ITracker& tracker) {
  const bool wasEmpty = _queue.empty();
  _queue.insert(_queue.end(), rewards.begin(), rewards.end());
  // While rewards are still queued, a running sequence will take the new ones too.
  if (wasEmpty) tracker.track(ASync::runRoutine(showSequence()));
}

// Several may run at once: they share the queue, and each sends off only its own items.
Routine RewardsUI::showSequence() {
  ++_runningSequences;
  _onStart.invoke();
  _onShown.DoTransitionManualUpdate(true);

  std::vector<Handle<SingleRewardUI>> items;
  std::vector<SingleRewardUI::FlyAway> flyAways;
  double nextItemAt = Clock::preciseTime() + _delayBefore;
  // Each item pushes nextItemAt on, so with the defaults the loop ends about 6 seconds after the
  // last item: 1 of interval and 5 of stay. A reward queued meanwhile keeps it going.
  while (!_queue.empty() || Clock::preciseTime() < nextItemAt + _stayTime) {
    if (!_queue.empty() && Clock::preciseTime() >= nextItemAt) {
      // A copy, because pop_front destroys the element.
      const IReward reward = _queue.front();
      _queue.pop_front();
      items.push_back(placeItem(items.size()));
      _onItemSpawned.invoke();
      flyAways.push_back(items.back()->spawn(reward, *_looks));
      nextItemAt = Clock::preciseTime() + _interval;
    }
    co_await Wait::nextFrame();
  }

  std::vector<Future<Nothing>> flights;
  flights.reserve(flyAways.size());
  // All flights start before the first is awaited, so the items leave together.
  for (const auto& flyAway : flyAways) flights.push_back(flyAway());
  _flyOut.invoke();
  for (const auto& flight : flights) {
    while (!flight.isCompleted()) co_await Wait::nextFrame();
  }

  for (const auto item : items) item->owner().destroy();
  // The overlay hides only when the last overlapping sequence ends.
  if (--_runningSequences == 0) _onShown.DoTransitionManualUpdate(false);
}

Handle<SingleRewardUI> RewardsUI::placeItem(std::size_t index) const {
  const auto item = instantiate(_itemTemplate, _itemTemplate->owner().parent());
  item->owner().setActive(true);
  const auto rect = item->owner().component<UiRect>();
  // At a width of 100 half a cell is 60, so the first two items sit at -60 and 60, with 20 between
  // them. The eleventh item lands on the place of the first.
  rect->setAnchoredPosition(places[index % places.size()] * (rect->rect().width * 0.5F * cellToItemWidth));
  return item;
}

}  // namespace brisk
