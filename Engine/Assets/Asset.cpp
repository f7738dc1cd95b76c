/*
 * Keeps the importers in one table, looked up by file extension.
 */
#include "Engine/Assets/Asset.h"

#include <map>

namespace brisk {
namespace {

// A local static exists from its first use, so importers defined at namespace scope elsewhere can
// register during start-up.
std::map<std::string_view, AssetImporter>& importers() {
  static std::map<std::string_view, AssetImporter> all;
  return all;
}

}  // namespace

AssetImporter AssetImporter::add(AssetImporter importer) {
  // `emplace` keeps the first importer of an extension. The key is a view, so its text must
  // outlive the table.
  importers().emplace(importer.extension, importer);
  return importer;
}

const AssetImporter* AssetImporter::find(std::string_view extension) {
  const auto found = importers().find(extension);
  return found == importers().end() ? nullptr : &found->second;
}

}  // namespace brisk
