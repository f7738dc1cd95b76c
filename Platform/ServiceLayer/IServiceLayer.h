#pragma once

#include <string>

#include "Platform/Task.h"

namespace brisk {

struct InitializationOptions {
  std::string environmentName;
};

/// The engine's connection to its online back end.
class IServiceLayer {
 public:
  virtual ~IServiceLayer() = default;

  /// May throw.
  virtual Task<> initialize(const InitializationOptions& options) = 0;
};

}  // namespace brisk
