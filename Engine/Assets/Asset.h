#pragma once

#include <string>

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

/// Authored data outside the scene, shared by all who refer to it. A loaded asset lives as long as the content is
/// open; one that code makes belongs to whoever made it, and its handles die with it.
class Asset : public EngineObject {
 public:
  /// The last part of its id: "Comet" for "Runner/Models/Comet".
  const std::string& name() const override { return _name; }
  void setName(std::string name) { _name = std::move(name); }

  /// Everything in the same load has its values and has passed its checks.
  virtual void onLoaded() {}

 private:
  std::string _name;
};

/// Makes every file with an extension an asset, under the id of its path without it. Define one at namespace scope:
///
///     const AssetImporter importer = AssetImporter::of<SoundClip>(".ogg");   // calls SoundClip(path)
///
/// The constructor should be quick; what it throws is a content error. The asset's `check` runs as usual.
class AssetImporter {
 public:
  using Create = Asset* (*)(const std::string& path);

  template <class T>
  static AssetImporter of(std::string_view extension);

  /// Null when files with this extension are not content.
  static const AssetImporter* find(std::string_view extension);

  std::string_view extension;
  Create create;
  const struct ValueType* type;

 private:
  static AssetImporter add(AssetImporter importer);
};

}  // namespace brisk
