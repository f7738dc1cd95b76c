#pragma once

#include <memory>

namespace brisk {

class ReloadPreparation;

/// What the engine keeps for one run of the game, from its start to its quit: the preparation of its reloads. Whoever
/// starts the game makes one, and so starts the application, and ends it, which quits the application and then throws
/// away the copies that no load took. A process may hold several in turn, never two at once.
class EngineRun {
 public:
  struct Options {
    /// Each copy made ahead that a load takes is held to a fresh one, as in a developer's run; tests' loads are small
    /// enough for that.
    bool proveEveryCopy = false;
  };

  /// Throws when another run is going on.
  explicit EngineRun(Options options);
  EngineRun() : EngineRun(Options{}) {}
  ~EngineRun();
  EngineRun(const EngineRun&) = delete;
  EngineRun& operator=(const EngineRun&) = delete;

  /// The run going on; null while none is, as in a tool that only reads content.
  static EngineRun* current();

  ReloadPreparation& preparation() { return *_preparation; }

 private:
  std::unique_ptr<ReloadPreparation> _preparation;
};

}  // namespace brisk
