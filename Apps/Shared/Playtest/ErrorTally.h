#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace brisk {

struct LogMessage;

/// Collects the log's failures, from any thread, and shows them and the warnings on standard error.
class ErrorTally {
 public:
  /// A failure whose text begins with one of `expected` is passed over.
  explicit ErrorTally(std::vector<std::string> expected) : _expected(std::move(expected)) {}

  void hear(const LogMessage& message);
  std::vector<std::string> errors() const;

 private:
  std::vector<std::string> _expected;
  mutable std::mutex _mutex;
  std::vector<std::string> _errors;
};

}  // namespace brisk
