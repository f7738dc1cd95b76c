/*
 * Runs a game frame by frame at a fixed step. Everything that passes time ends in `playFrame`,
 * which has the meter play and measure the frame, then updates the run's hash and the count of
 * levels won. Input calls queue an event and play the frame that delivers it; waiting calls play
 * frames until a condition holds or a limit is reached. `start` serves the constructor and both
 * restarts, so the meter, the hash, the errors and the save folder outlive a single GameRun, while
 * the run itself is replaced.
 */
#include "Apps/Shared/Playtest/Playtest.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "Apps/Shared/GameRun.h"
#include "Apps/Shared/Playtest/ErrorTally.h"
#include "Apps/Shared/Playtest/FrameMeter.h"
#include "Apps/Shared/Playtest/ScreenReader.h"
#include "Apps/Shared/Playtest/StateHash.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Screen.h"
#include "Engine/Host/OffscreenContext.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Scene/Scene.h"

namespace brisk {
namespace {

constexpr int finger = 0;
constexpr double bytesPerMegabyte = 1024 * 1024;

// Makes the files in `folder` whose names begin with `prefix` the same as those in `source`, and
// leaves other files alone. The old ones go first, since copy without options fails on a file that
// exists, and since a file missing from `source` must not survive.
void replaceContents(const std::filesystem::path& folder, const std::filesystem::path& source,
                     std::string_view prefix) {
  const auto isMeant = [prefix](const auto& file) { return file.path().filename().string().starts_with(prefix); };
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (isMeant(file)) std::filesystem::remove(file);
  }
  for (const auto& file : std::filesystem::directory_iterator(source)) {
    if (isMeant(file)) std::filesystem::copy(file, folder);
  }
}

// The probe is a copy, so the outage lines are added to the result but not to the probe that Parts
// keeps.
std::vector<std::string> expectedErrorsOf(const PlaytestOptions& options, GameProbe probe) {
  if (options.game.services == ServiceMode::Fail || options.game.services == ServiceMode::Stall) probe.expectOutages();
  return std::move(probe.expectedErrors);
}

}  // namespace

// The order of the fields matters. `errors` is built from `options` and `probe`, which therefore
// come before it. Destruction goes from last to first, so `run` quits while the context, the
// temporary folder it saves to and the tally that its log reports to are still there.
struct Playtest::Parts {
  Parts(PlaytestOptions options, GameProbe probe)
      : options(std::move(options)), probe(std::move(probe)), errors(expectedErrorsOf(this->options, this->probe)) {}

  // Creates the context at the first need and then keeps it, also across restarts.
  void needPictures() {
    if (!context) context.emplace();
  }

  PlaytestOptions options;
  GameProbe probe;
  ErrorTally errors;
  FrameMeter meter;
  RunHash runHash;
  Vector2 fingerPosition;
  int levelsWon = 0;
  bool wasLevelWon = false;
  /// The last frame ended the scene and the next one was built, which has drawn nothing yet.
  bool isSceneUnplayed = false;
  std::optional<TemporaryFolder> temporarySave;
  std::optional<OffscreenContext> context;
  std::optional<GameRun> run;
};

Playtest::Playtest(PlaytestOptions options, GameProbe probe)
    : _parts(std::make_unique<Parts>(std::move(options), std::move(probe))) {
  GameOptions& game = _parts->options.game;
  // Written back into the options, as is the seed, so that a restart finds the same folder and
  // plays with the same seed. Parts owns the temporary folder, which thus lasts for the whole
  // playtest.
  if (!game.saveFolder) game.saveFolder = _parts->temporarySave.emplace().path();
  if (!game.seed) game.seed = PlaytestOptions::defaultSeed;
  const Vector2Int size = game.size.value_or(Vector2Int(Screen::defaultWidth, Screen::defaultHeight));
  // Screen and locale have to be set before `start`, which loads the scene.
  Screen::setSize(size.x, size.y);
  Screen::setInsets({.top = static_cast<float>(_parts->options.notch)});
  Device::setLocale(game.locale.value_or(PlaytestOptions::defaultLocale));
  start(_parts->options.now);
}

Playtest::~Playtest() = default;

void Playtest::start(int64_t now) {
  // Comes first, so that the measured start includes creating the context, opening the save and
  // loading the scene.
  _parts->meter.beginStart();
  if (_parts->options.drawEveryFrame) _parts->needPictures();
  // The date is tied to the clock, which the start of the game would otherwise turn back under it.
  Clock::reset();
  Calendar::useFixedDate(now);
  // Building the run and starting it are separate steps, so `run` already holds it while the scene
  // loads. The listener may be called on any thread; ErrorTally locks for that.
  _parts->run.emplace(_parts->options.game, [this](const LogMessage& message) { _parts->errors.hear(message); });
  _parts->run->start();
  playFrame();
}

void Playtest::playFrame() {
  if (!_parts->run) throw StepFailure("The game is not running");
  const int loadsBefore = Scene::loadCount();
  // The game advances by 1/60 s however long the frame really takes. Without drawing, the meter
  // gets empty statistics.
  _parts->meter.playFrame(1.0f / framesPerSecond, [this] {
    if (!_parts->options.drawEveryFrame) return FrameStats{};
    FrameRenderer::drawOffscreen();
    return FrameRenderer::stats();
  });
  _parts->isSceneUnplayed = Scene::loadCount() != loadsBefore;
  _parts->runHash.afterFrame(frames());
  const bool isWon = _parts->probe.isLevelWon();
  // Counts changes from false to true, not frames: false, true, true, false, true makes two wins.
  if (!std::exchange(_parts->wasLevelWon, isWon) && isWon) ++_parts->levelsWon;
}

void Playtest::wait(int frames) {
  for (int frame = 0; frame < frames; ++frame) playFrame();
}

void Playtest::until(std::string_view statePrefix, int maxFrames) {
  until([&] { return state().starts_with(statePrefix); }, fmt::format("the state '{}'", statePrefix), maxFrames);
}

void Playtest::until(const std::function<bool()>& condition, std::string_view what, int maxFrames) {
  // The condition is asked before the first frame, so one that already holds costs no time. With a
  // limit of 3, it is asked up to four times and three frames are played.
  for (int waited = 0; !condition(); ++waited) {
    if (waited >= maxFrames) {
      throw StepFailure(
          fmt::format("Gave up waiting for {} after {} frames; the state is '{}'", what, waited, state()));
    }
    playFrame();
  }
}

void Playtest::press(Vector2 position) {
  // The position is remembered because `release` takes none and lifts the finger where it was
  // last.
  Input::queuePress(finger, _parts->fingerPosition = position);
  playFrame();
}

void Playtest::move(Vector2 position) {
  Input::queueMove(finger, _parts->fingerPosition = position);
  playFrame();
}

void Playtest::release() {
  Input::queueRelease(finger, _parts->fingerPosition);
  playFrame();
}

void Playtest::key(Key key, bool down) {
  Input::queueKey(key, down);
  playFrame();
}

void Playtest::tapAt(Vector2 position) {
  // A finger that is still down would slide there and tap nothing.
  if (Input::primary().held && Input::primary().id == finger) release();
  press(position);
  release();
}

// With 12 frames the finger moves to 1/12, 2/12 and so on, and the last move lands exactly on
// `to`. Press and release add a frame each, which makes 14.
void Playtest::drag(Vector2 from, Vector2 to, int frames) {
  press(from);
  for (int frame = 1; frame <= frames; ++frame) {
    move(lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  release();
}

// Flips the vertical fraction, as the engine counts from the bottom: on a 720 by 1280 screen,
// (0.25, 0.1) becomes (180, 1152).
Vector2 Playtest::at(float fromLeft, float fromTop) { return scale({fromLeft, 1 - fromTop}, Screen::size()); }

void Playtest::tap(std::string_view name) {
  const TapAim aim = aimAt(name);
  if (!aim.obstacle.empty()) throw StepFailure(fmt::format("Cannot tap '{}': {}", name, aim.obstacle));
  tapAt(aim.position);
}

bool Playtest::canTap(std::string_view name) const {
  const TapAim aim = aimAt(name);
  return aim.obstacle.empty() && aim.enabled;
}

void Playtest::tapWhenReady(std::string_view name, int maxFrames) {
  for (int waited = 0; waited < maxFrames && !canTap(name); ++waited) playFrame();
  // Running out of frames is not an error in itself. A disabled object is reported here, because
  // `tap` would accept it; one out of reach is reported by `tap`.
  if (!aimAt(name).enabled) throw StepFailure(fmt::format("Cannot tap '{}': it stays disabled", name));
  tap(name);
}

void Playtest::restart(int64_t secondsLater) {
  // The old run has to close the save before the new one opens it. The date is read before `start`
  // resets the clock, so the time played so far counts and `secondsLater` is added to it.
  _parts->run.reset();
  start(Calendar::utcTicks() + secondsLater * Calendar::ticksPerSecond);
}

// Copies the store's files while the game still runs, lets it quit normally, and then puts the
// copy back over whatever quitting wrote. The second replacement has to wait until the run is gone
// and its store closed. The reset inside `restart` then finds no run and does nothing.
void Playtest::killAndRestart(int64_t secondsLater) {
  constexpr std::string_view storeFiles = "prefs.db";
  const std::string& saveFolder = *_parts->options.game.saveFolder;
  const TemporaryFolder asKilled;
  replaceContents(asKilled.path(), saveFolder, storeFiles);
  _parts->run.reset();
  replaceContents(saveFolder, asKilled.path(), storeFiles);
  restart(secondsLater);
}

std::string Playtest::state() const { return _parts->probe.state(); }

bool Playtest::shows(std::string_view text) const {
  const std::vector<std::string> texts = textsOnScreen();
  return std::any_of(texts.begin(), texts.end(),
                     [text](const std::string& each) { return each.find(text) != std::string::npos; });
}

void Playtest::shot(const std::string& path) {
  // Until a new scene plays its first frame, a window keeps showing the last picture of the scene before.
  if (_parts->isSceneUnplayed && _parts->options.drawEveryFrame) return FrameRenderer::lastPicture().savePng(path);
  // A playtest that does not draw its frames may have no context until the first shot.
  _parts->needPictures();
  FrameRenderer::capture().savePng(path);
}

int Playtest::frames() const { return _parts->meter.frames(); }

int Playtest::levelsWon() const { return _parts->levelsWon; }

std::vector<std::string> Playtest::errors() const { return _parts->errors.errors(); }

const PlaytestOptions& Playtest::options() const { return _parts->options; }

PlaytestReport Playtest::report() const {
  PlaytestReport report{.levelsWon = levelsWon(),
                        .errors = static_cast<int>(errors().size()),
                        .stateHash = _parts->runHash.hash(),
                        .objects = static_cast<int>(Scene::allObjects().size()),
                        .rssMb = static_cast<double>(Device::memoryInUse()) / bytesPerMegabyte};
  _parts->meter.fillIn(report);
  return report;
}

// The report is taken before quitting, while the scene's objects still exist; only the errors are
// counted again afterwards. With `run` empty, a later frame throws StepFailure.
PlaytestReport Playtest::finish() {
  PlaytestReport last = report();
  _parts->run.reset();
  last.errors = static_cast<int>(errors().size());
  return last;
}

}  // namespace brisk
