#include "Engine/Assets/ReloadPreparation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/ObjectAssembly.h"
#include "Engine/Scene/Scene.h"

namespace brisk {
namespace {

/// Of the main thread's processor time: a frame starts another copy only while it has spent less than this on them.
/// The largest template, a game's main screen, takes about as long again.
constexpr double frameBudgetMs = 2;

struct Waiting {
  Handle<SceneObject> source;
  detail::DetachedCopy copy;
};

/// The templates that the last load instantiated, in order, and which load that was.
std::vector<Handle<SceneObject>> instantiated;
int loadInstantiated = -1;
/// The load after which `begin` was called, and how far copying has come since.
int loadAnnounced = -1;
std::size_t copied = 0;
/// Made after the load `loadCopied`, for the one after it.
std::vector<Waiting> waiting;
int loadCopied = -1;
/// Copies that their load did not ask for.
std::vector<SceneObject*> unused;
/// The frame that loads has no time to spare.
int loadSeen = -1;

void throwAwayAll() {
  for (const Waiting& each : std::exchange(waiting, {})) ObjectAssembly::discard(*each.copy.root);
  for (SceneObject* copy : std::exchange(unused, {})) ObjectAssembly::discard(*copy);
  instantiated.clear();
  loadInstantiated = loadAnnounced = loadCopied = loadSeen = -1;
  copied = 0;
}

void prepareSome() {
  const int load = Scene::loadCount();
  if (std::exchange(loadSeen, load) != load) return;
  // Most frames have nothing to do, and reading the processor's clock costs about a microsecond.
  const bool toCopy = loadAnnounced == load && copied < instantiated.size();
  if (!toCopy && unused.empty() && (waiting.empty() || loadCopied == load)) return;
  const double began = Clock::processorMs();
  const auto hasTime = [began] { return Clock::processorMs() - began < frameBudgetMs; };
  if (!waiting.empty() && loadCopied != Scene::loadCount()) {
    for (const Waiting& each : std::exchange(waiting, {})) unused.push_back(each.copy.root);
  }
  for (; !unused.empty() && hasTime(); unused.pop_back()) ObjectAssembly::discard(*unused.back());
  if (loadAnnounced != Scene::loadCount()) return;
  while (copied < instantiated.size() && hasTime()) {
    const Handle<SceneObject> source = instantiated[copied++];
    if (!source || !source->isTemplate()) continue;
    waiting.push_back({source, detail::copyDetached(*source)});
    loadCopied = Scene::loadCount();
  }
}

const LoadTimeReset reset{"ReloadPreparation", &throwAwayAll, ResetOrder::Engine};
// After the store's commit, so that a frame's own work is done when it decides whether there is time left.
const FrameHook hook{FramePhase::Commit, "ReloadPreparation", &prepareSome};
const ApplicationHook quitHook{ApplicationEvent::Quit, "ReloadPreparation", &throwAwayAll};

}  // namespace

void ReloadPreparation::begin() {
  if (loadAnnounced == Scene::loadCount()) return;
  loadAnnounced = Scene::loadCount();
  copied = 0;
}

detail::DetachedCopy ReloadPreparation::take(const SceneObject& source) {
  if (!Scene::isLoading() || !source.isTemplate()) return {};
  if (loadInstantiated != Scene::loadCount()) {
    instantiated.clear();
    loadInstantiated = Scene::loadCount();
  }
  instantiated.push_back(Handle<SceneObject>::fromId(source.id()));
  const auto ready = std::find_if(waiting.begin(), waiting.end(),
                                  [&source](const Waiting& each) { return each.source.get() == &source; });
  if (ready == waiting.end()) return {};
  detail::DetachedCopy copy = std::move(ready->copy);
  waiting.erase(ready);
  return copy;
}

int ReloadPreparation::waitingCount() { return static_cast<int>(waiting.size()); }

}  // namespace brisk
