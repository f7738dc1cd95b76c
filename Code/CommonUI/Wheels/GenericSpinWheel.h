#pragma once

#include <functional>

#include "Code/Lib/Reactive/ITracker.h"
#include "Code/Lib/Sounds/IEffectAction.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class IAdsManager;
class ParticleSystem;
class UIButton;
class UiRect;

/// A wheel of fortune and its button. The pointer is at the top, and sector `i` spans the eighth of the disc that lies
/// `i` eighths counter-clockwise from there. A spin slows down by a share in every frame, and turns in each by its
/// speed over the frame that the share is tuned for rather than by the frame's own length, so where it stops is known
/// as soon as it starts.
struct GenericSpinWheel {
  static constexpr int maxSectors = 8;
  static constexpr float sectorDegrees = 360.f / maxSectors;
  /// Degrees a second: a spin's start speed is drawn between these two.
  static constexpr float slowestStart = 900;
  static constexpr float fastestStart = 1300;
  /// How close to a border a spin may come to rest, in degrees, so that a player can tell which sector won.
  static constexpr float leastFromBorder = sectorDegrees / 6;

  /// Where a spin that starts at `angle` with `velocity` comes to rest, in degrees in [0, 360).
  static float restingAngle(float angle, float velocity);
  /// The start speed closest to `drawn`, within the range, with which a spin from `angle` comes to rest at least
  /// `leastFromBorder` inside a sector.
  static float startSpeedFrom(float angle, float drawn);

  Handle<UIButton> spinWheelButton;
  /// Ends the wheel, also in the middle of an ad or a spin.
  ITracker tracker;
  /// Asked at every click. A spin that is not free costs an ad.
  std::function<bool()> canSpinWheelForFree = [] { return false; };
  Handle<UiRect> spinWheelRt;
  /// With fewer than `maxSectors` the wheel can stop on nothing.
  int sectorCount = maxSectors;
  /// Tells each sector, in every frame of a spin, whether it is under the pointer.
  std::function<void(int sector, bool inRange)> applyInRange = [](int, bool) {};
  /// Ticks when the pointer reaches another sector.
  IEffectActions spinWheelClickEvent;
  Handle<ParticleSystem> spinWheelParticles;
  /// Called as a spin starts, with the sector where it will stop, so that what it wins can be kept before it is shown.
  std::function<void(int sector)> keepResult = [](int) {};
  /// Called as the spin stops on `sector`.
  std::function<void(int sector)> applyResult;
  /// False keeps the button disabled.
  bool allowUpgrading = true;
  const IAdsManager* adsManager = nullptr;
  /// There is no ad to pay with. The button stays disabled afterwards.
  std::function<void()> onNoAd;
};

/// Lets each click of the button pay for a spin and turn the wheel.
void setupGenericSpinWheel(GenericSpinWheel wheel);

}  // namespace brisk
