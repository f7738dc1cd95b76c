#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class SceneObject;

/// How far a target is from its rest pose.
struct MotionOffset {
  Vector3 move;
  /// Degrees, about the target's own axes.
  Vector3 turn;
  /// In shares of the rest scale.
  Vector3 grow;
  float flash = 0;

  bool operator==(const MotionOffset&) const = default;
};

/// One target's motion: an offset, multiplied by a wave.
struct MotionTrack {
  enum class Wave {
    /// 0, 1, 0, -1, 0.
    Sway,
    /// 0, 1, 0 in an arc, as a ball hops.
    Hop,
    /// 0, 1, 0, gently at both ends.
    Pulse,
    /// To 1 at once, and slowly back.
    Kick,
    /// From 0 to 1 at an even speed: with a full turn, a spin.
    Ramp,
    /// From 0 to 1, slowing down.
    Settle,
    /// A sway that dies away.
    Shake,
  };

  /// The animator's own object when unset.
  Handle<SceneObject> target;
  Vector3 move;
  Vector3 turn;
  Vector3 grow;
  float flash = 0;
  Wave wave = Wave::Sway;
  /// Over 0..1, in place of the wave.
  std::optional<Curve> curve;
  /// Waves in one run of the clip, and the share of a wave that it starts at.
  float cycles = 1;
  float phase = 0;
  AUTHORED_FIELDS(mayBeUnset(target), move, turn, grow, flash, wave, curve, nonZero(cycles), phase);

  /// `progress` runs from 0 to 1 over the clip.
  void addTo(MotionOffset& offset, float progress, float weight) const;
};

/// Plays once at its trigger, or while its flag is set, or always when it has neither.
struct MotionClip {
  std::string trigger;
  std::string flag;
  /// Any of these flags stops it.
  std::vector<std::string> unless;
  float duration = 1;
  /// Without it, a clip that is not triggered stays at its end.
  bool loop = true;
  std::vector<MotionTrack> tracks;

  void check(ContentCheck& check) const;
  AUTHORED_FIELDS(trigger, flag, unless, duration, loop, nonEmpty(tracks));
};

}  // namespace brisk
