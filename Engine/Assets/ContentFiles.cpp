/*
 * Gives each content file an id, and finds the YAML or importer behind an id. `scan` fills the map
 * without reading the files' contents and notes a fault on those that must not be used. Lookups go
 * through `read`, which throws that fault or parses the YAML on first use and keeps it. A file
 * whose only key is `entries` defines several ids instead of its own: the file's id, a slash and
 * the entry's name.
 */
#include "Engine/Assets/ContentFiles.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>

#include "Engine/Assets/Asset.h"

namespace brisk {
namespace {

namespace fs = std::filesystem;

/// Far beyond any file of ours, the largest of which is a piece of music of 0.5 MB. A larger file is refused by its
/// size before it is read: reading a YAML file of 211 MB took 21 s and 1 GB before its first mistake was found.
constexpr std::uintmax_t mostBytes = 16 << 20;

bool leadsOutside(const fs::directory_entry& entry, const std::string& folder) {
  if (!entry.is_symlink()) return false;
  // `fs::relative` resolves links in both paths, so a target outside the folder gives a path such
  // as "../other/a.yaml", or an empty one where no relative path exists.
  const fs::path relative = fs::relative(entry.path(), folder);
  return relative.empty() || *relative.begin() == "..";
}

/// An importer for "Maps/*.yaml" claims only the files in folders of that name.
const AssetImporter* importerOf(const fs::path& file) {
  const std::string extension = file.extension();
  const AssetImporter* ofFolder = AssetImporter::find(file.parent_path().filename().string() + "/*" + extension);
  return ofFolder ? ofFolder : AssetImporter::find(extension);
}

}  // namespace

void ContentFiles::scan(const std::string& folder) try {
  _folder = folder;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string extension = entry.path().extension();
    const AssetImporter* importer = importerOf(entry.path());
    if (!entry.is_regular_file() || (!importer && extension != ".yaml")) continue;

    // With the folder "Content", "Content/Maps/town.yaml" gets the id "Maps/town".
    const std::string id = entry.path().lexically_relative(folder).replace_extension();
    const auto [file, isNew] = _files.try_emplace(id, File{entry.path(), importer});
    // The first file found keeps the entry, but neither can be used, as the fault lies on the id
    // they share.
    if (!isNew) file->second.fault = "its id is also that of " + entry.path().string();
    if (leadsOutside(entry, folder)) file->second.fault = "it is a link that leaves the content folder";
    if (entry.file_size() > mostBytes) {
      file->second.fault = fmt::format("it has {:.0f} MB, more than the {} MB that a content file may have",
                                       static_cast<double>(entry.file_size()) / (1 << 20), mostBytes >> 20);
    }
  }
} catch (const fs::filesystem_error& failure) {
  throw ContentError("The content folder " + folder + " cannot be read: " + failure.code().message());
}

void ContentFiles::define(const std::string& id, std::string yaml) {
  _files.insert_or_assign(id, File{.path = id + ".yaml", .text = std::move(yaml)});
}

ContentFiles::Definition ContentFiles::read(File& file) {
  // A fault comes up only when its file is asked for, so one bad file does not stop the scan.
  if (!file.fault.empty()) throw ContentError(ContentLocation{file.path}.describe(file.fault));
  if (file.importer) return {nullptr, file.importer, &file.path};
  // If parsing throws, `yaml` stays empty and the next call parses again. Definitions point into
  // this `File`, which the map keeps in place when others are added.
  if (!file.yaml) file.yaml = file.text ? ContentNode::parse(*file.text, file.path) : ContentNode::parseFile(file.path);
  return {&*file.yaml, nullptr, &file.path};
}

const ContentNode* ContentFiles::entriesOf(const Definition& definition) {
  const ContentNode* entries = definition.yaml ? definition.yaml->find("entries") : nullptr;
  // `items` holds keys and values in turn, so a size of 2 means a single key.
  if (entries && (entries->shape != ContentNode::Shape::Map || definition.yaml->items.size() != 2)) {
    throw ContentError(entries->location.describe("\"entries\" must be a map, and the only key of its file"));
  }
  return entries;
}

// A file's own id goes first, unless the file holds entries. If no file is called "Items/sword",
// the entry "sword" of the file "Items" is looked up.
std::optional<ContentFiles::Definition> ContentFiles::find(std::string_view id) {
  if (const auto file = _files.find(id); file != _files.end()) {
    const Definition definition = read(file->second);
    return entriesOf(definition) ? std::nullopt : std::optional(definition);
  }

  const std::size_t slash = id.rfind('/');
  const auto collection = slash == std::string_view::npos ? _files.end() : _files.find(id.substr(0, slash));
  if (collection == _files.end()) return std::nullopt;
  const ContentNode* entries = entriesOf(read(collection->second));
  const ContentNode* entry = entries ? entries->find(id.substr(slash + 1)) : nullptr;
  return entry ? std::optional(Definition{entry, nullptr, &collection->second.path}) : std::nullopt;
}

std::string ContentFiles::adviceOn(std::string_view id) {
  // "Enemies/Bat.yaml" gives "Bat", which is compared with the last part of every defined id. This
  // parses each YAML file that was not parsed before.
  const std::string name = fs::path(id).stem();
  std::vector<std::string> namesakes;
  for (const std::string& fileId : idsIn({})) {
    try {
      for (std::string& defined : idsDefinedBy(fileId)) {
        if (defined != id && fs::path(defined).filename() == name) namesakes.push_back(std::move(defined));
      }
    } catch (const ContentError&) {
      continue;  // A file that cannot be read is reported where it is loaded.
    }
  }
  return namesakes.empty() ? "" : fmt::format("; did you mean {}?", fmt::join(namesakes, " or "));
}

std::vector<std::string> ContentFiles::idsIn(std::string_view folder) const {
  // The slash keeps "Maps" from matching "Maps2/a". The map is sorted, so the ids with the prefix
  // lie in one run.
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  std::vector<std::string> ids;
  for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file) {
    ids.push_back(file->first);
  }
  return ids;
}

std::vector<std::string> ContentFiles::idsDefinedBy(const std::string& fileId) {
  const ContentNode* entries = entriesOf(read(_files.at(fileId)));
  if (!entries) return {fileId};

  std::vector<std::string> ids;
  for (std::size_t i = 0; i < entries->items.size(); i += 2) {
    const ContentNode& name = entries->items[i];
    ids.push_back(fileId + "/" + name.text);
    // `find` splits an id at its last slash and prefers a file, so an entry that broke either rule
    // could not be found.
    if (name.text.find('/') != std::string::npos || _files.contains(ids.back())) {
      throw ContentError(name.location.describe("an entry's name must have no \"/\" and be no file's"));
    }
  }
  return ids;
}

}  // namespace brisk
