#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace brisk {

/// A place in a content file. The name lives as long as the open content does.
struct ContentLocation {
  std::string_view file;
  int line = 1;

  /// "file:line: what"
  std::string describe(std::string_view what) const;
};

/// Mistakes in content, one "file:line: what is wrong" to a line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace brisk
