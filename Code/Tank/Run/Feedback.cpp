/*
 * Turns the events of a run into sounds and particle effects, and thins out those that pile up
 * within a frame. `playOncePerFrame` and `explosion` each note what the current frame has already
 * had, and both first call `forgetEarlierFrames`, which empties the notes when the frame count has
 * moved on.
 */
#include "Code/Tank/Run/Feedback.h"

#include <algorithm>

#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Lib/Kit/ParticlesController.h"
#include "Code/Lib/Sounds/ContinuousSoundInfo.h"
#include "Code/Lib/Sounds/SingleSoundInfo.h"
#include "Engine/Core/Clock.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::tank {
namespace {

template <class Item>
bool addIfNew(std::vector<Item>& items, const Item& item) {
  if (std::find(items.begin(), items.end(), item) != items.end()) return false;
  items.push_back(item);
  return true;
}

}  // namespace

void Feedback::play(Handle<SingleSoundInfo> sound) {
  if (sound) sound->playForUI();
}

void Feedback::keepPlaying(Handle<ContinuousSoundInfo> sound, Vector2 at) {
  if (sound) sound->playOrUpdate(SoundPosition(at));
}

// Only the sound is compared, not the place: the first request of a frame decides where it is
// heard.
void Feedback::playOncePerFrame(Handle<SingleSoundInfo> sound, const Option<SoundPosition>& at) {
  forgetEarlierFrames();
  if (sound && addIfNew(_soundsThisFrame, sound)) sound->play(at);
}

void Feedback::muzzleFlash(GunTypeUpgradeType gun, Vector3 at, Vector2 direction) const {
  const auto effect = _settings._muzzleTemplates.get(gun);
  if (!effect) return;
  const auto flash = ParticlesController::instance().playOneTime(at, *effect);
  flash->owner().setRotation(Quaternion::lookRotation(Exts::withY(direction, 0)));
}

// Gun and exact position are compared, so two rocket blasts at different points both show, yet
// their shared sound plays once. A gun with no effect set has no explosion sound either.
void Feedback::explosion(GunTypeUpgradeType gun, Vector2 at) {
  forgetEarlierFrames();
  const auto effect = _settings._explosionTemplates.get(gun);
  // A shell goes off once for every report of its block, and all of those look like one.
  if (!effect || !addIfNew(_explosionsThisFrame, {gun, at})) return;
  playOncePerFrame(_settings._explosionSound, Some::a(SoundPosition(at)));
  ParticlesController::instance().playOneTime(Exts::withY(at, 0), *effect);
}

// The exchange stores the current frame and yields the one before, so only the first call in a new
// frame clears the lists.
void Feedback::forgetEarlierFrames() {
  if (std::exchange(_frame, Clock::frameCount()) == Clock::frameCount()) return;
  _soundsThisFrame.clear();
  _explosionsThisFrame.clear();
}

}  // namespace brisk::tank
