#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace brisk {

/// A place in a content file. The name lives as long as the open content does.
struct ContentLocation {
  std::string_view file;
  int line = 1;
  /// From 1, where known; 0 where only the line is.
  int column = 0;

  /// "file:line: what"
  std::string describe(std::string_view what) const;
  /// "file:line:column: field: what (allowed: allowed)", which an editor can jump to.
  std::string describeField(std::string_view field, std::string_view what, std::string_view allowed) const;
};

/// Mistakes in content, one "file:line: what is wrong" to a line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace brisk
