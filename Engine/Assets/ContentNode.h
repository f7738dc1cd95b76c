#pragma once

#include <string>
#include <string_view>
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

  const ContentNode* find(std::string_view key) const;

  /// Throws `ContentError` for broken syntax, a repeated key, an alias or a second document.
  static ContentNode parse(const std::string& yaml, std::string_view file);
  /// `path` must outlive the tree.
  static ContentNode parseFile(const std::string& path);
};

}  // namespace brisk
