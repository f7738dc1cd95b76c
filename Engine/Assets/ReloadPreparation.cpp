#include "Engine/Assets/ReloadPreparation.h"

#include <algorithm>
#include <span>
#include <unordered_map>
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

/// What a load copied: a template, or an object of the scene that lies in an earlier copy of the same load, which is
/// found from that copy's root through the index of each child on the way down.
struct Copied {
  Handle<SceneObject> source;
  std::size_t within = 0;
  std::vector<std::size_t> path;
};

/// What the last load copied, in order, and which load that was.
std::vector<Copied> instantiated;
int loadInstantiated = -1;
/// The roots of the copies that the last load made, each with its entry in `instantiated`.
std::unordered_map<const SceneObject*, std::size_t> rootsOfLoad;
/// The templates copied since the last load, while its scene ran, once each: the next load may well copy them too, as
/// merge's grid keeps the units bought in its menu.
std::vector<Handle<SceneObject>> copiedInPlay;
/// The load after which `begin` was called, and how far copying has come since.
int loadAnnounced = -1;
std::size_t copied = 0;
/// The root of the copy made ahead of each entry of `instantiated` so far, empty where there is none.
std::vector<Handle<SceneObject>> preparedRoots;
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
  rootsOfLoad.clear();
  preparedRoots.clear();
  copiedInPlay.clear();
  loadInstantiated = loadAnnounced = loadCopied = loadSeen = -1;
  copied = 0;
}

/// What the next load will copy for `entry`: the template itself, or the object at the same place in the copy made
/// ahead of the one that held it.
SceneObject* sourceOf(const Copied& entry) {
  if (entry.source) return entry.source.get();
  SceneObject* at = preparedRoots.at(entry.within).get();
  for (std::size_t index : entry.path) {
    if (!at || index >= at->children().size()) return nullptr;
    at = at->children()[index];
  }
  return at;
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
    preparedRoots.clear();
  }
  for (; !unused.empty() && hasTime(); unused.pop_back()) ObjectAssembly::discard(*unused.back());
  if (loadAnnounced != Scene::loadCount()) return;
  while (copied < instantiated.size() && hasTime()) {
    SceneObject* source = sourceOf(instantiated[copied++]);
    if (!source || !source->isTemplate()) {
      preparedRoots.emplace_back();
      continue;
    }
    detail::DetachedCopy copy = detail::copyDetached(*source);
    preparedRoots.emplace_back(copy.root);
    waiting.push_back({Handle<SceneObject>(source), std::move(copy)});
    loadCopied = Scene::loadCount();
  }
}

/// Notes `source` as copied by this load, unless it is an object of the scene outside what this load copied.
bool note(const SceneObject& source) {
  if (source.isTemplate()) {
    instantiated.push_back({.source = Handle<SceneObject>::fromId(source.id())});
    return true;
  }
  std::vector<std::size_t> path;
  for (const SceneObject* at = &source; at; at = at->parent().get()) {
    if (const auto root = rootsOfLoad.find(at); root != rootsOfLoad.end()) {
      std::reverse(path.begin(), path.end());
      instantiated.push_back({.within = root->second, .path = std::move(path)});
      return true;
    }
    // The copies that this load has added beside it are not in the copy made ahead.
    if (const SceneObject* parent = at->parent().get()) {
      const auto siblings = parent->children();
      const auto before = std::span(siblings.begin(), std::find(siblings.begin(), siblings.end(), at));
      path.push_back(static_cast<std::size_t>(
          std::ranges::count_if(before, [](const SceneObject* sibling) { return !rootsOfLoad.contains(sibling); })));
    }
  }
  return false;
}

/// The copy of `source` made ahead, if it still fits; empty otherwise.
detail::DetachedCopy takeReady(const SceneObject& source) {
  const auto ready = std::find_if(waiting.begin(), waiting.end(),
                                  [&source](const Waiting& each) { return each.source.get() == &source; });
  if (ready == waiting.end()) return {};
  detail::DetachedCopy copy = std::move(ready->copy);
  waiting.erase(ready);
  if (source.isTemplate()) return copy;
  if (!ObjectAssembly::isUncreatedLike(source, *copy.root)) {
    unused.push_back(copy.root);
    return {};
  }
  ObjectAssembly::copyState(source, *copy.root);
  if (copy.root->name() != source.name()) copy.root->setName(source.name());
  return copy;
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
  preparedRoots.clear();
  for (const Handle<SceneObject> source : std::exchange(copiedInPlay, {})) {
    if (source) instantiated.push_back({.source = source});
  }
}

detail::DetachedCopy ReloadPreparation::copyOf(const SceneObject& source) {
  if (!Scene::isLoading()) {
    const bool isNew = std::none_of(copiedInPlay.begin(), copiedInPlay.end(),
                                    [&source](const Handle<SceneObject> each) { return each.get() == &source; });
    if (source.isTemplate() && isNew) copiedInPlay.push_back(Handle<SceneObject>::fromId(source.id()));
    return detail::copyDetached(source);
  }
  if (loadInstantiated != Scene::loadCount()) {
    instantiated.clear();
    rootsOfLoad.clear();
    copiedInPlay.clear();
    loadInstantiated = Scene::loadCount();
  }
  const std::size_t entry = instantiated.size();
  if (!note(source)) return detail::copyDetached(source);
  detail::DetachedCopy copy = takeReady(source);
  if (!copy.root) copy = detail::copyDetached(source);
  rootsOfLoad.emplace(copy.root, entry);
  return copy;
}

int ReloadPreparation::waitingCount() { return static_cast<int>(waiting.size()); }

}  // namespace brisk
