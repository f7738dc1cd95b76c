#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/ContentNode.h"

namespace brisk {

class AssetImporter;

/// The files of the content folder, by id. An id is only ever looked up here and never turned into a path, which is
/// why a reference cannot leave the folder.
class ContentFiles {
 public:
  /// What an id stands for: a piece of YAML, or a file for an importer.
  struct Definition {
    const ContentNode* yaml = nullptr;
    const AssetImporter* importer = nullptr;
    const std::string* path = nullptr;

    ContentLocation location() const { return yaml ? yaml->location : ContentLocation{*path}; }
  };

  void scan(const std::string& folder);
  void define(const std::string& id, std::string yaml);
  const std::string& folder() const { return _folder; }

  /// Throws `ContentError` when the id's file cannot be read.
  std::optional<Definition> find(std::string_view id);
  /// For an id that was not found: "; did you mean ..." when it is only misplaced or has an extension, else nothing.
  std::string adviceOn(std::string_view id);
  std::vector<std::string> idsIn(std::string_view folder) const;
  /// The file's own id, or the ids of its `entries`. Throws `ContentError` when the file cannot be read.
  std::vector<std::string> idsDefinedBy(const std::string& fileId);

 private:
  struct File {
    std::string path;
    const AssetImporter* importer = nullptr;
    std::optional<std::string> text;
    std::optional<ContentNode> yaml;
    /// Why the file must not be used.
    std::string fault;
  };

  static Definition read(File& file);
  static const ContentNode* entriesOf(const Definition& definition);

  std::string _folder;
  std::map<std::string, File, std::less<>> _files;
};

}  // namespace brisk
