/*
 * Remembers the time and scene load of the last click, and drops a tap within 0.3 seconds of it if
 * the screen or scene has changed since.
 */
#include "Engine/UI/TapGuard.h"

#include <limits>

#include "Engine/Core/Clock.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Scene/Scene.h"

namespace brisk {
namespace {

struct LastClick {
  // Infinitely long ago, so no tap is dropped before the first click.
  double time = -std::numeric_limits<double>::infinity();
  int sceneLoad = 0;
  bool screenChangedSince = false;
};

LastClick lastClick;

const LoadTimeReset reset{"TapGuard", [] { lastClick = {}; }, ResetOrder::Engine};

}  // namespace

// Clears the flag, so changes before this click no longer count.
void TapGuard::clicked() { lastClick = {Clock::preciseUnscaledTime(), Scene::loadCount(), false}; }

void TapGuard::screenChanged() { lastClick.screenChangedSince = true; }

bool TapGuard::dropsTap() {
  const bool changed = lastClick.screenChangedSince || Scene::loadCount() != lastClick.sceneLoad;
  return changed && Clock::preciseUnscaledTime() - lastClick.time < doubleTapSeconds;
}

}  // namespace brisk
