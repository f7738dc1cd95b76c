#pragma once

#include <vector>

#include "Code/Lib/Kit/PlayerPool.h"
#include "Code/Lib/Sounds/ContinuousSoundInfo.h"
#include "Code/Lib/Sounds/PlayingContSound.h"
#include "Code/Lib/Sounds/SingleSoundInfo.h"

namespace brisk {

/// Plays every sound of the game on pooled players, which outlive scene loads. Game code asks the sounds themselves.
class SoundsController final : public Component {
 public:
  static constexpr FrameOrder frameOrder = FrameOrder::Sounds;

  static SoundsController& instance();

  void play(const Option<SoundPosition>& xz, const SingleSoundInfo& sound);
  void playOrUpdate(const Option<SoundPosition>& xz, const ContinuousSoundInfo& sound);
  /// Moves the followers, fades the loops and recycles what has ended. Answers whether anything still plays.
  bool update();

  static void setLevel(SoundLevel level, SoundSource& source);
  Handle<SoundSource> getFreeSource();
  /// Players stand at this position's depth from now on.
  void updateCameraPosition(Vector3 position) { _cameraZ = position.z; }
  /// Destroys the idle and the one-shot players at once.
  void destroyAllEditor();

  void onFrame() override { update(); }

 private:
  struct PlayingSingle {
    Handle<SoundSource> source;
    Option<FollowPair> trackPos;
  };

  struct Key {
    Option<SoundPosition> position;
    ObjectId sound;

    bool operator==(const Key&) const = default;
  };

  struct PlayingCont {
    Key key;
    PlayingContSound sound;
  };

  PlayingSingle start(const Option<SoundPosition>& xz, const SoundInfo& sound, Handle<SoundClip> clip, bool loop);
  void place(SoundSource& source, Vector2 at) const;
  bool advance(const PlayingSingle& playing);
  bool advance(const PlayingCont& playing);

  PlayerPool<SoundSource> _freeSources;
  std::vector<PlayingSingle> _playingSingleSources;
  std::vector<PlayingCont> _playingContSources;
  float _cameraZ = 0;
};

}  // namespace brisk
