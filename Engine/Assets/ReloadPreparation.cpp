#include "Engine/Assets/ReloadPreparation.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <utility>

#include "Engine/Assets/EngineRun.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/ObjectAssembly.h"
#include "Engine/Scene/Scene.h"

namespace brisk {
namespace {

/// Of the main thread's processor time: a frame starts another copy only while it has spent less than this on them.
/// The largest template, a game's main screen, takes about as long again.
constexpr double frameBudgetMs = 2;

// After the store's commit, so that a frame's own work is done when it decides whether there is time left.
const FrameHook hook{FramePhase::Commit, "ReloadPreparation", [] {
                       if (ReloadPreparation* preparation = ReloadPreparation::ofThisRun()) preparation->prepareSome();
                     }};

}  // namespace

ReloadPreparation* ReloadPreparation::ofThisRun() {
  EngineRun* run = EngineRun::current();
  return run ? &run->preparation() : nullptr;
}

ReloadPreparation::~ReloadPreparation() {
  for (const Waiting& each : _waiting) ObjectAssembly::discard(*each.copy.root);
  for (SceneObject* copy : _unused) ObjectAssembly::discard(*copy);
}

void ReloadPreparation::begin() {
  if (_loadAnnounced == Scene::loadCount()) return;
  _loadAnnounced = Scene::loadCount();
  _copied = 0;
  _preparedRoots.clear();
  for (const Handle<SceneObject> source : std::exchange(_copiedInPlay, {})) {
    if (source) _instantiated.push_back({.source = source});
  }
}

DetachedCopy ReloadPreparation::copyOf(const SceneObject& source) {
  if (!Scene::isLoading()) {
    const bool isNew = std::none_of(_copiedInPlay.begin(), _copiedInPlay.end(),
                                    [&source](const Handle<SceneObject> each) { return each.get() == &source; });
    if (source.isTemplate() && isNew) _copiedInPlay.push_back(Handle<SceneObject>::fromId(source.id()));
    return TreeCopy::of(source);
  }
  if (_loadInstantiated != Scene::loadCount()) {
    _instantiated.clear();
    _rootsOfLoad.clear();
    _copiedInPlay.clear();
    _loadInstantiated = Scene::loadCount();
  }
  const std::size_t entry = _instantiated.size();
  if (!note(source)) return TreeCopy::of(source);
  DetachedCopy copy = takeReady(source);
  if (!copy.root) copy = TreeCopy::of(source);
  _rootsOfLoad.emplace(copy.root, entry);
  return copy;
}

void ReloadPreparation::prepareSome() {
  // The frame that unloads has spent its time on ending the old scene.
  if (Scene::awaitsBuilding()) return;
  const int load = Scene::loadCount();
  if (std::exchange(_loadSeen, load) != load) return;
  // Most frames have nothing to do, and reading the processor's clock costs about a microsecond.
  const bool toCopy = _loadAnnounced == load && _copied < _instantiated.size();
  if (!toCopy && _unused.empty() && (_waiting.empty() || _loadCopied == load)) return;
  const double began = Clock::processorMs();
  const auto hasTime = [began] { return Clock::processorMs() - began < frameBudgetMs; };
  if (!_waiting.empty() && _loadCopied != load) {
    for (const Waiting& each : std::exchange(_waiting, {})) _unused.push_back(each.copy.root);
    _preparedRoots.clear();
  }
  for (; !_unused.empty() && hasTime(); _unused.pop_back()) ObjectAssembly::discard(*_unused.back());
  if (_loadAnnounced != load) return;
  while (_copied < _instantiated.size() && hasTime()) {
    SceneObject* source = sourceOf(_instantiated[_copied++]);
    if (!source || !source->isTemplate()) {
      _preparedRoots.emplace_back();
      continue;
    }
    DetachedCopy copy = TreeCopy::of(*source);
    _preparedRoots.emplace_back(copy.root);
    _waiting.push_back({Handle<SceneObject>(source), std::move(copy)});
    _loadCopied = load;
  }
}

/// What the next load will copy for `entry`: the template itself, or the object at the same place in the copy made
/// ahead of the one that held it.
SceneObject* ReloadPreparation::sourceOf(const Copied& entry) const {
  if (entry.source) return entry.source.get();
  SceneObject* at = _preparedRoots.at(entry.within).get();
  for (std::size_t index : entry.path) {
    if (!at || index >= at->children().size()) return nullptr;
    at = at->children()[index];
  }
  return at;
}

/// Notes `source` as copied by this load, unless it is an object of the scene outside what this load copied.
bool ReloadPreparation::note(const SceneObject& source) {
  if (source.isTemplate()) {
    _instantiated.push_back({.source = Handle<SceneObject>::fromId(source.id())});
    return true;
  }
  std::vector<std::size_t> path;
  for (const SceneObject* at = &source; at; at = at->parent().get()) {
    if (const auto root = _rootsOfLoad.find(at); root != _rootsOfLoad.end()) {
      std::reverse(path.begin(), path.end());
      _instantiated.push_back({.within = root->second, .path = std::move(path)});
      return true;
    }
    // The copies that this load has added beside it are not in the copy made ahead.
    if (const SceneObject* parent = at->parent().get()) {
      const auto siblings = parent->children();
      const auto before = std::span(siblings.begin(), std::find(siblings.begin(), siblings.end(), at));
      path.push_back(static_cast<std::size_t>(std::ranges::count_if(
          before, [this](const SceneObject* sibling) { return !_rootsOfLoad.contains(sibling); })));
    }
  }
  return false;
}

/// The copy of `source` made ahead, if it still fits; empty otherwise.
DetachedCopy ReloadPreparation::takeReady(const SceneObject& source) {
  const auto ready = std::find_if(_waiting.begin(), _waiting.end(),
                                  [&source](const Waiting& each) { return each.source.get() == &source; });
  if (ready == _waiting.end()) return {};
  DetachedCopy copy = std::move(ready->copy);
  _waiting.erase(ready);
  if (!source.isTemplate()) {
    if (!ObjectAssembly::isUncreatedLike(source, *copy.root)) {
      _unused.push_back(copy.root);
      return {};
    }
    ObjectAssembly::copyState(source, *copy.root);
    if (copy.root->name() != source.name()) copy.root->setName(source.name());
  }
  if (_provesEveryCopy || Runtime::isDevelopment()) return proved(source, std::move(copy));
  return copy;
}

/// `ready` if it is what a copy made now would be, and such a copy otherwise.
DetachedCopy ReloadPreparation::proved(const SceneObject& source, DetachedCopy ready) const {
  DetachedCopy fresh = TreeCopy::of(source);
  const std::optional<TreeDifference> difference = TreeCopy::differenceBetween(*ready.root, *fresh.root);
  if (!difference) {
    ObjectAssembly::discard(*fresh.root);
    return ready;
  }
  const std::string at = source.parent() ? source.parent()->path() + "/" + difference->path : difference->path;
  EngineLog::error(
      fmt::format("The copy of {} made ahead of the load differs from a new one at {}, in {}: the load "
                  "changed it before it copied it. The new copy is taken.",
                  source.path(), at, difference->what));
  ObjectAssembly::discard(*ready.root);
  return fresh;
}

}  // namespace brisk
