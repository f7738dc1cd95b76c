#include "Apps/Shared/GameRun.h"

#include <fmt/core.h>

#include <utility>

#include "Apps/Shared/GameCatalogue.h"
#include "Apps/Shared/NormalPlay.h"
#include "Engine/Assets/Content.h"
#include "Engine/Assets/EngineRun.h"
#include "Engine/Core/Calendar.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Prefs/SaveFolder.h"
#include "Platform/LocalServices.h"

namespace brisk {
namespace {

/// Fills in the defaults and opens the content; this comes first, so that a mistyped game leaves no folder behind.
GameOptions prepare(GameOptions options) {
  const CatalogueEntry game = lookUpGame(options.game);
  if (!options.contentFolder) options.contentFolder = Content::defaultFolder();
  if (!options.saveFolder) options.saveFolder = SaveFolder::defaultPath(game.name);
  if (!options.seed) options.seed = Calendar::utcTicks();

  Content::open(*options.contentFolder);
  if (!Content::contains(game.scene)) {
    throw std::runtime_error(
        fmt::format("Cannot play '{}': there is no scene {} in {}", options.game, game.scene, *options.contentFolder));
  }
  std::error_code reportedWhenSaving;
  std::filesystem::create_directories(*options.saveFolder, reportedWhenSaving);
  return options;
}

/// The first stack trace that is spelled out loads the program's symbols, which takes 50 MB, and over 100 ms even on
/// the writer's own thread.
std::string logEntryOf(const LogMessage& message) {
  if (!isLineOfNormalPlay(message.text)) return message.toString();
  return LogMessage{.type = message.type, .text = message.text}.toString();
}

}  // namespace

GameRun::GameRun(const GameOptions& options, EngineLog::Listener echo)
    : _options(prepare(options)),
      _log(*_options.saveFolder + "/game.log", LogFile::defaultMaxBytes, LogFile::Opening::WhenAllowed) {
  _previousSink = EngineLog::setSink([this, echo = std::move(echo)](const LogMessage& message) {
    _logWriter.post([this, message] { _log.write(logEntryOf(message)); });
    echo(message);
  });
  try {
    PreferenceStore::open(*_options.saveFolder);
  } catch (...) {
    EngineLog::setSink(_previousSink);
    throw;
  }
  // Only now is the folder this copy's own.
  _logWriter.post([this] { _log.allowOpening(); });
}

GameRun::~GameRun() {
  quit();
  PreferenceStore::openInMemory();
  EngineLog::setSink(_previousSink);
}

void GameRun::start() {
  EngineLog::info(fmt::format("Starting {} with seed {}", _options.game, *_options.seed));
  Runtime::setDevelopment(_options.development);
  Random::seed(*_options.seed);
  _services = std::make_unique<LocalServices>(_options.saveFolder, _options.services);
  _engine.emplace();
  Content::loadScene(lookUpGame(_options.game).scene);
}

void GameRun::quit() {
  if (!_engine) return;
  _services->finishDeliveries();
  _engine.reset();
  _services.reset();
}

}  // namespace brisk
