/*
 * Fronts a single process-wide library that holds the known files and the objects loaded from
 * them. Loading by id first looks for an object already there, otherwise runs a quick load that
 * gathers its mistakes, and last asks the target to pick the wanted object out of the result.
 * Opening, closing and defining drop what they outdate and move the change counter.
 */
#include "Engine/Assets/Content.h"

#include <fmt/format.h>

#include <filesystem>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/ContentLoad.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Scene/Scene.h"

namespace brisk {
namespace {

// Never freed: at exit the services that assets lean on may be gone already.
ContentLibrary& library() {
  static auto& open = *new ContentLibrary;
  return open;
}

std::uint64_t changeCount = 0;

}  // namespace

void Content::open(const std::string& folder) {
  // Runs before the scan, so when the scan throws, the earlier content is already gone.
  close();
  library().files.scan(folder);
}

void Content::close() {
  ++changeCount;
  library().dropLoaded();
  library().files = {};
}

std::string Content::defaultFolder() {
  namespace fs = std::filesystem;
  std::error_code ignored;
  // Each round steps up one folder before looking: from /opt/game/bin/run it tries /opt/game/bin,
  // /opt/game, /opt and then /. If the link cannot be read, the path is empty, the loop is skipped
  // and the relative name is returned.
  for (fs::path above = fs::read_symlink("/proc/self/exe", ignored); above.has_relative_path();) {
    above = above.parent_path();
    if (fs::is_directory(above / "Content", ignored)) return above / "Content";
  }
  return "Content";
}

const std::string& Content::folder() { return library().files.folder(); }

void Content::define(const std::string& id, std::string yaml) {
  ++changeCount;
  // Without this, an object loaded under the same id would still be found and the new text would
  // not be read.
  library().forget(id);
  library().files.define(id, std::move(yaml));
}

std::uint64_t Content::changes() { return changeCount; }

bool Content::contains(std::string_view id) { return library().files.find(id).has_value(); }

std::vector<std::string> Content::idsIn(std::string_view folder) { return library().files.idsIn(folder); }

ObjectId Content::load(std::string_view id, const ReferenceTarget& target) {
  EngineObject* found = library().find(id);
  if (!found) {
    ContentLoad load(library(), ContentLoad::Depth::Quick);
    load.attempt([&] { found = load.require(id); });
    const std::vector<std::string> mistakes = load.finish();
    // Any mistake fails the load, even when the object itself was made.
    if (!mistakes.empty()) throw ContentError(fmt::format("{}", fmt::join(mistakes, "\n")));
  }
  // Reached without an object only when the load reported nothing.
  if (!found) throw ContentError(fmt::format("The content has no \"{}\"{}", id, library().files.adviceOn(id)));

  std::string whyNot;
  const EngineObject* picked = target.pick(*found, {}, whyNot);
  if (!picked) throw ContentError(library().files.find(id)->location().describe(fmt::format("\"{}\" {}", id, whyNot)));
  return picked->id();
}

std::size_t Content::loadedCount() { return library().loadedCount(); }

EngineObject& Content::loaded(std::size_t index) { return library().loaded(index); }

void Content::loadScene(std::string_view id) {
  // The capture is evaluated first, so a bad id throws before the scene is touched. The function
  // keeps the handle, not the id.
  Scene::load([scene = load<SceneObject>(id)] { instantiate(scene); });
}

std::vector<std::string> Content::checkAll() {
  // Objects kept from quick loads would otherwise be found as they are and miss the thorough pass.
  library().dropLoaded();
  ContentLoad load(library(), ContentLoad::Depth::Thorough);
  load.requireAll();
  return load.finish();
}

}  // namespace brisk
