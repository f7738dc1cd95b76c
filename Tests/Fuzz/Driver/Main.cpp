/*
 * Hands each libFuzzer input to the one target that FUZZ_TARGET names, after a single start of the
 * application with an empty log sink.
 */
#include <cstddef>
#include <cstdint>

#include "Engine/Core/EngineLog.h"
#include "Engine/Scene/Application.h"
#include "Tests/Fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  brisk::EngineLog::setSink({});
  brisk::Application::start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brisk::FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
  return 0;
}
