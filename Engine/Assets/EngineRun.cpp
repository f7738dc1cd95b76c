#include "Engine/Assets/EngineRun.h"

#include <stdexcept>

#include "Engine/Assets/ReloadPreparation.h"
#include "Engine/Scene/Application.h"

namespace brisk {
namespace {

EngineRun* running = nullptr;

}  // namespace

EngineRun::EngineRun(Options options) {
  if (running) throw std::logic_error("The game is already running");
  Application::start();
  _preparation = std::make_unique<ReloadPreparation>(options.proveEveryCopy);
  running = this;
}

// The copies made ahead are freed after the scene, whose objects they may refer to.
EngineRun::~EngineRun() {
  Application::quit();
  _preparation.reset();
  running = nullptr;
}

EngineRun* EngineRun::current() { return running; }

}  // namespace brisk
