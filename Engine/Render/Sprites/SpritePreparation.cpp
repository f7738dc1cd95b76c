#include "Engine/Render/Sprites/SpritePreparation.h"

#include <deque>
#include <utility>

#include "Engine/Core/Clock.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Render/Sprites/Atlas.h"
#include "Engine/Render/Sprites/Sprite.h"

namespace brisk {
namespace {

/// Of processor time. The first drawn frame of a start, which is long anyway, takes the bulk; the others a little each.
constexpr double startBudgetMs = 100;
constexpr double frameBudgetMs = 3;

struct Waiting {
  Handle<Sprite> sprite;
  float density;
};

std::deque<Waiting>& waiting() {
  static std::deque<Waiting> queue;
  return queue;
}

bool hasDrawnSinceStart = false;

const LoadTimeReset reset{"SpritePreparation",
                          [] {
                            waiting().clear();
                            hasDrawnSinceStart = false;
                          },
                          ResetOrder::Engine};

}  // namespace

void SpritePreparation::add(Handle<Sprite> sprite, float density) { waiting().push_back({sprite, density}); }

void SpritePreparation::prepareSome() {
  const bool isStart = !std::exchange(hasDrawnSinceStart, true);
  const double budgetMs = isStart ? startBudgetMs : frameBudgetMs;
  const double began = Clock::processorMs();
  while (!waiting().empty() && Clock::processorMs() - began < budgetMs) {
    const Waiting next = waiting().front();
    waiting().pop_front();
    if (next.sprite) next.sprite->region(next.density);
  }
  // On a software rasteriser a page takes some 10 ms to set up, which would make a hitch of any later frame; the
  // start, long anyway, sets one up after its sprites, and a page needed later is set up when it is needed.
  if (isStart) Atlas::shared().prepareNextPage();
}

}  // namespace brisk
