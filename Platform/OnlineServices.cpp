#include "Platform/OnlineServices.h"

#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Scene/FrameLoop.h"
#include "Platform/LocalServices.h"

namespace brisk {
namespace {

OnlineServices* connected = nullptr;
std::optional<LocalServices> neverAnswering;

void runFrame() {
  if (connected) connected->onFrame();
}

const LoadTimeReset loadTimeReset{"OnlineServices", [] { neverAnswering.reset(); }, ResetOrder::Engine};
const FrameHook frameHook{FramePhase::Input, "OnlineServices", &runFrame};

}  // namespace

OnlineServices& OnlineServices::current() {
  return connected ? *connected : neverAnswering.emplace(std::nullopt, ServiceMode::Stall);
}

OnlineServices::OnlineServices() { connected = this; }

OnlineServices::~OnlineServices() {
  if (connected == this) connected = nullptr;
}

}  // namespace brisk
