#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/MotionClip.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Renderer;

/// Plays motion clips as flags and triggers ask. What the playing clips do to a target adds up, on top of the pose
/// that it had when the animator was created; so code should move an object above or below the targets.
class Animator : public Component {
 public:
  /// Names that no clip listens to are fine.
  bool flag(std::string_view name) const;
  void setFlag(std::string_view name, bool value);
  /// Starts its clips from the beginning.
  void setTrigger(std::string_view name);

  void onCreated() override;
  void onEnabled() override;
  void onFrame() override;
  void onDisabled() override;

 private:
  struct Playback {
    float time = 0;
    /// Fades between 0 and 1 as the clip starts and stops.
    float weight = 0;
    bool triggered = false;
  };

  struct Target {
    Handle<SceneObject> object;
    Vector3 restPosition;
    Quaternion restRotation;
    Vector3 restScale;
    /// Empty unless a track flashes this target.
    std::vector<Handle<Renderer>> renderers;
    MotionOffset offset;
    MotionOffset shown;
  };

  Target& targetOf(const MotionTrack& track);
  void advance(const MotionClip& clip, Playback& playback) const;
  void showOffsets();

  std::vector<MotionClip> _clips;
  AUTHORED_FIELDS(_clips);

  std::vector<std::string> _setFlags;
  std::vector<Playback> _playbacks;
  std::vector<Target> _targets;
};

}  // namespace brisk
