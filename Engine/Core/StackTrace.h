#pragma once

#include <exception>
#include <string>
#include <vector>

namespace brisk {

/// Return addresses: cheap to take, and turned into names only when someone reads them.
class StackTrace {
 public:
  static StackTrace capture();
  /// Where our code threw `exception`; the current stack when a library threw it.
  static StackTrace of(const std::exception& exception);

  bool empty() const { return _addresses.empty(); }
  /// One "function (file:line)" a line, innermost first.
  std::string toString() const;

 private:
  std::vector<void*> _addresses;
};

}  // namespace brisk
