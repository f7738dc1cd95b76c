/*
 * Starts sounds on pooled players, then moves, fades and retires them frame by frame. One-shots
 * and loops are kept in separate lists, but both begin in start() and are carried on by advance(),
 * which gives a finished player back to the pool for getFreeSource() to hand out again. A loop is
 * also listed under a key, by which a repeated playOrUpdate() finds the running voice and
 * refreshes it instead of starting another.
 */
#include "Code/Lib/Sounds/SoundsController.h"

#include <stdexcept>

#include "Code/Lib/Functional/Exts/RandomChoice.h"
#include "Code/Lib/Kit/PersistentService.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Guarded.h"

namespace brisk {
namespace {

struct HearingDistance {
  float min;
  float max;
};

HearingDistance hearingDistanceOf(SoundLevel level) {
  switch (level) {
    case SoundLevel::SuperWeak:
      return {0, 1};
    case SoundLevel::Weak:
      return {0.5f, 3};
    case SoundLevel::Normal:
      return {1, 7};
    case SoundLevel::Loud:
      return {3, 12};
    case SoundLevel::SuperLoud:
      return {6, 25};
  }
  throw std::out_of_range("Unknown SoundLevel " + std::to_string(static_cast<int>(level)));
}

/// Drops the entries for which `advance` answers false, and those for which it fails.
template <class Playing>
void advanceAll(std::vector<Playing>& entries, const auto& advance) {
  // An entry stays only if `advance` gets as far as answering true. After an exception `keeps` is
  // still false, so a broken entry is logged once and not again in every frame.
  std::erase_if(entries, [&](const Playing& playing) {
    bool keeps = false;
    guarded([&] { keeps = advance(playing); }, [](const std::exception& failure) { Log::exception(failure); });
    return !keeps;
  });
}

}  // namespace

SoundsController& SoundsController::instance() { return persistentService<SoundsController>(); }

void SoundsController::play(const Option<SoundPosition>& xz, const SingleSoundInfo& sound) {
  // A silent sound leaves here, before it takes a player.
  if (sound.clips().empty()) return;
  _playingSingleSources.push_back(start(xz, sound, Exts::random(sound.clips()), /*loop=*/false));
}

void SoundsController::playOrUpdate(const Option<SoundPosition>& xz, const ContinuousSoundInfo& sound) {
  // All points share a key: one that moves would otherwise start a new voice in every frame.
  const Option<Vector2> point = xz.flatMap(&SoundPosition::asLeft);
  // A loop asked for at (1, 2) and then at (5, 2) gets the same key both times, so the second call
  // moves the running voice. One sound can therefore loop at only one point at a time, while each
  // followed object, and the call without a position, has a voice of its own.
  const Key key{point ? Some::a(SoundPosition(Vector2())) : xz, sound.id()};
  for (PlayingCont& running : _playingContSources) {
    if (running.key != key) continue;
    // A loop that is fading out is found here as well, since it stays listed until advance() drops
    // it.
    running.sound.refresh();
    if (point) place(*running.sound.source, *point);
    return;
  }

  const auto [source, trackPos] = start(xz, sound, sound.clip(), /*loop=*/true);
  // The volume that start() drew becomes the loop's maximum for its whole run. The faded volume is
  // set right away, because start() leaves the source playing at the drawn one, which would
  // otherwise be heard until the next update().
  const PlayingContSound started{source, trackPos, sound.fadeIn(), sound.fadeOut(), source->volume()};
  source->setVolume(started.calcVolume());
  _playingContSources.push_back({key, started});
}

bool SoundsController::update() {
  const auto advanceOne = [this](const auto& playing) { return advance(playing); };
  advanceAll(_playingSingleSources, advanceOne);
  advanceAll(_playingContSources, advanceOne);
  return !_playingSingleSources.empty() || !_playingContSources.empty();
}

void SoundsController::setLevel(SoundLevel level, SoundSource& source) {
  const HearingDistance distance = hearingDistanceOf(level);
  source.setMinDistance(distance.min);
  source.setMaxDistance(distance.max);
}

Handle<SoundSource> SoundsController::getFreeSource() {
  if (const Handle<SoundSource> idle = _freeSources.take()) {
    idle->owner().setActive(true);
    return idle;
  }
  const Handle<SceneObject> player = SceneObject::create("Sound player");
  player->keepAcrossLoads();
  return player->addComponent<SoundSource>();
}

void SoundsController::destroyAllEditor() {
  // The one-shots go into the pool first, so that the loop below, which empties it, destroys them
  // along with the idle players. The exchange clears the list, so that no later update() meets a
  // destroyed player.
  for (const PlayingSingle& playing : std::exchange(_playingSingleSources, {})) _freeSources.retire(playing.source);
  while (const Handle<SoundSource> idle = _freeSources.take()) idle->owner().destroyImmediately();
}

SoundsController::PlayingSingle SoundsController::start(const Option<SoundPosition>& xz, const SoundInfo& sound,
                                                        Handle<SoundClip> clip, bool loop) {
  // First, so that a target that is gone costs no player.
  const Option<FollowPair> trackPos = xz.flatMap(&SoundPosition::asRight).map(FollowPair::attachTo);

  SoundSource& source = *getFreeSource();
  if (xz) place(source, trackPos ? trackPos->position().xy() : xz->left());
  // A pooled player may still carry the settings of its last sound, such as looping, so all of
  // these are set at each start and before play().
  source.setLoop(loop);
  source.setClip(clip);
  source.setVolume(Random::range(sound.minVolume(), sound.maxVolume()));
  source.setPitch(Random::range(sound.minPitch(), sound.maxPitch()));
  // At 0 the place of the player does not matter, which is why a sound without a position need not
  // be placed above.
  source.setSpatialBlend(xz ? 1 : 0);
  setLevel(sound.soundLevel(), source);
  source.play();
  return {&source, trackPos};
}

void SoundsController::place(SoundSource& source, Vector2 at) const {
  source.owner().setPosition({at.x, at.y, _cameraZ});
}

bool SoundsController::advance(const PlayingSingle& playing) {
  // A one-shot whose target is gone is cut off in mid-clip, whereas a loop gets its fade-out.
  if (!playing.source->isPlaying() || hasLostTarget(playing.trackPos)) {
    _freeSources.retire(playing.source);
    playing.source->setClip({});
    return false;
  }
  if (playing.trackPos) place(*playing.source, playing.trackPos->position().xy());
  return true;
}

bool SoundsController::advance(const PlayingCont& playing) {
  const PlayingContSound& sound = playing.sound;
  sound.source->setVolume(sound.calcVolume());
  // With a fade-out of 2 seconds, a loop last refreshed at second 10 is kept until second 12 has
  // passed, even if its target has died meanwhile.
  if (!sound.keepAlive()) {
    _freeSources.retire(sound.source);
    return false;
  }
  // A dead target has no position to read, so the loop fades where it last stood.
  if (sound.trackPos && !sound.targetIsDead()) place(*sound.source, sound.trackPos->position().xy());
  return true;
}

}  // namespace brisk
