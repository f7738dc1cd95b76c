#pragma once

#include <vector>

#include "Code/Lib/Sounds/SoundInfo.h"
#include "Code/Tank/TankSettings.h"

namespace brisk::tank {

/// The run's sounds and particle effects. Whatever the content leaves unset is skipped.
class Feedback {
 public:
  explicit Feedback(const TankSettings& settings) : _settings(settings) {}

  static void play(Handle<SingleSoundInfo> sound);
  static void keepPlaying(Handle<ContinuousSoundInfo> sound, Vector2 at);
  /// For what may happen dozens of times at once, and would then be deafening.
  void playOncePerFrame(Handle<SingleSoundInfo> sound, const Option<SoundPosition>& at = None);

  /// The effect's +z points along the shot.
  void muzzleFlash(GunTypeUpgradeType gun, Vector3 at, Vector2 direction) const;
  void explosion(GunTypeUpgradeType gun, Vector2 at);
  /// Of the tank or a friend.
  void crash(Vector2 at) { explosion(GunTypeUpgradeType::Rockets, at); }

 private:
  void forgetEarlierFrames();

  const TankSettings& _settings;
  int _frame = -1;
  std::vector<Handle<SingleSoundInfo>> _soundsThisFrame;
  std::vector<std::pair<GunTypeUpgradeType, Vector2>> _explosionsThisFrame;
};

}  // namespace brisk::tank
