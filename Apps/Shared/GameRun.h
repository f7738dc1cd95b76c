#pragma once

#include <memory>
#include <optional>

#include "Apps/Shared/GameOptions.h"
#include "Engine/Assets/EngineRun.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Worker.h"
#include "Engine/Host/LogFile.h"

namespace brisk {

class LocalServices;

/// One run of a game, from opening its save to closing it. Whoever holds it plays the frames.
class GameRun {
 public:
  /// Opens the log, the content and the store. `echo` hears every message beside the log file, on any thread.
  /// Throws when the game does not exist or is already running on that save folder.
  GameRun(const GameOptions& options, EngineLog::Listener echo);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  /// Loads the scene, so the screen, the locale and the date must be set by now. Throws on a mistake in the content.
  void start();
  /// Ends the game while the window and the speakers are still there. The destructor does it otherwise.
  void quit();

 private:
  GameOptions _options;
  LogFile _log;
  /// Writes `_log` and names the stack traces in it, which would stall a frame on the main thread.
  Worker _logWriter;
  EngineLog::Listener _previousSink;
  std::unique_ptr<LocalServices> _services;
  /// From `start` to `quit`.
  std::optional<EngineRun> _engine;
};

}  // namespace brisk
