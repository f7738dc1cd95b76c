#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/ContentError.h"
#include "Engine/Assets/References.h"

namespace brisk {

class SceneObject;

/// The game's templates and assets, by id: a file's path in the content folder without its extension, such as
/// "Common/UI/Button". Each is loaded when it is first asked for, with all that it refers to, and then kept.
class Content {
 public:
  /// Lists the folder's files, after dropping whatever was open. Throws `ContentError` when it is no folder.
  static void open(const std::string& folder);
  /// Frees every template and asset; no scene may be using them.
  static void close();
  /// The folder "Content" that is nearest above the running program.
  static std::string defaultFolder();
  /// The open folder; empty when there is none.
  static const std::string& folder();
  /// Adds a YAML file that exists only in memory, or hides the folder's file of that id. For tests and tools.
  static void define(const std::string& id, std::string yaml);

  static bool contains(std::string_view id);
  /// Moves at every `open`, `close` and `define`, after which an id may name something else. What keeps an asset that
  /// it found by its id looks it up again then.
  static std::uint64_t changes();
  /// The ids of all files under a folder such as "Common/Languages", sorted.
  static std::vector<std::string> idsIn(std::string_view folder);

  /// An asset, a template, or a component on a template's root. Throws `ContentError` with every mistake found.
  template <class T>
  static Handle<T> load(std::string_view id) {
    return Handle<T>::fromId(load(id, referenceTargetOf<T>()));
  }

  /// The templates and assets loaded so far, also those defined in place, in the order of loading; a later load adds
  /// to the end. For whatever prepares them ahead of their use.
  static std::size_t loadedCount();
  static EngineObject& loaded(std::size_t index);

  /// Makes a copy of the template `id` the scene, now and at every reload.
  static void loadScene(std::string_view id);

  /// Loads everything afresh, thoroughly, and runs the audits. Returns every mistake as "file:line: what is wrong".
  static std::vector<std::string> checkAll();

 private:
  static ObjectId load(std::string_view id, const ReferenceTarget& target);
};

}  // namespace brisk
