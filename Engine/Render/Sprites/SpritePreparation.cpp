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
/// A new page of the atlas takes tens of milliseconds, so what is only likely to be shown leaves room for what is.
constexpr float atlasShareKept = 0.5f;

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
  const double budgetMs = std::exchange(hasDrawnSinceStart, true) ? frameBudgetMs : startBudgetMs;
  const double began = Clock::processorMs();
  while (!waiting().empty() && Clock::processorMs() - began < budgetMs &&
         Atlas::shared().freeShare() > atlasShareKept) {
    const Waiting next = waiting().front();
    waiting().pop_front();
    if (next.sprite) next.sprite->region(next.density);
  }
}

}  // namespace brisk
