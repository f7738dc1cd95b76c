#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/ContentError.h"

namespace brisk {

/// A parsed YAML document that knows where each of its pieces was written.
struct ContentNode {
  enum class Shape { Blank, Scalar, List, Map };

  Shape shape = Shape::Blank;
  bool quoted = false;
  ContentLocation location;
  std::string text;
  /// A list's items, or a map's keys and values in turn.
  std::vector<ContentNode> items;

  /// A map of many keys finds one without a search, so that a file of many entries loads in linear time.
  const ContentNode* find(std::string_view key) const;

  /// Throws `ContentError` for broken syntax, a repeated key, an alias or a second document.
  static ContentNode parse(const std::string& yaml, std::string_view file);
  /// `path` must outlive the tree.
  static ContentNode parseFile(const std::string& path);

  /// For `find` only: the place of each key's value in `items`, made at the first `find` in a large map. Copies share
  /// it.
  mutable std::shared_ptr<const std::unordered_map<std::string, std::size_t>> placesOfKeys;
};

}  // namespace brisk
