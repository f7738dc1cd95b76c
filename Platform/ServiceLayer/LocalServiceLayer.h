#pragma once

#include "Platform/Local/StandIn.h"
#include "Platform/ServiceLayer/IServiceLayer.h"

namespace brisk {

/// Has nothing to connect to, and only takes its time.
class LocalServiceLayer final : public IServiceLayer, public StandIn {
 public:
  Task<> initialize(const InitializationOptions& options) override;
};

}  // namespace brisk
