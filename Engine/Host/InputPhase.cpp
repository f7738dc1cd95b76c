/*
 * Hands Input::beginFrame and Input::reset to two static objects, one for the input phase of a
 * frame and one for the load-time reset.
 */
#include "Engine/Core/Input.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Scene/FrameLoop.h"

namespace brisk {
namespace {

const FrameHook hook{FramePhase::Input, "Input", &Input::beginFrame};
const LoadTimeReset reset{"Input", &Input::reset, ResetOrder::Engine};

}  // namespace
}  // namespace brisk
