#include "Code/CommonUI/Wheels/GenericSpinWheel.h"

#include <cmath>
#include <memory>

#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Services/FirebaseInit.h"
#include "Code/Services/IAdsManager.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UiRect.h"

namespace brisk {
namespace {

/// Degrees a second.
constexpr float stoppingSpeed = 5;
constexpr float speedKeptEachFrame = 0.985f;
/// The frame that `speedKeptEachFrame` is tuned for, in seconds.
constexpr float tunedFrameSeconds = 1.f / 60;

/// A pointer exactly on a border is over neither sector.
bool isUnderPointer(int sector, float wheelAngle) {
  constexpr float halfSector = GenericSpinWheel::sectorDegrees / 2;
  const float centredAt = 360 - halfSector - GenericSpinWheel::sectorDegrees * static_cast<float>(sector);
  return std::abs(math::deltaAngle(centredAt, wheelAngle)) < halfSector;
}

/// Where a spin stands, in degrees and degrees a second.
struct Spin {
  float angle = 0;
  float velocity = 0;

  /// Answers whether the spin has stopped.
  bool step() {
    angle = math::repeat(angle + velocity * tunedFrameSeconds, 360);
    velocity *= speedKeptEachFrame;
    return velocity < stoppingSpeed;
  }
};

/// The degrees that a spin at `velocity` turns before it stops, unwrapped.
float turnOf(float velocity) {
  Spin spin{0, velocity};
  float turned = 0;
  for (bool stopped = false; !stopped;) {
    turned += spin.velocity * tunedFrameSeconds;
    stopped = spin.step();
  }
  return turned;
}

/// A spin aimed this far inside the least distance from a border still keeps to it when the nudged speed stops a frame
/// sooner or later, which moves its end by less than a tenth of a degree.
constexpr float aimInside = 0.5f;

}  // namespace

float GenericSpinWheel::restingAngle(float angle, float velocity) {
  Spin spin{angle, velocity};
  while (!spin.step()) {
  }
  return spin.angle;
}

float GenericSpinWheel::startSpeedFrom(float angle, float drawn) {
  // Borders lie at whole sectors from the pointer's zero. The turn is nearly proportional to the start speed, so a
  // nudge of the end by some degrees is a nudge of the speed by as many parts of the whole turn.
  const float intoSector = math::repeat(restingAngle(angle, drawn), sectorDegrees);
  const float aim = leastFromBorder + aimInside;
  if (intoSector >= aim && intoSector <= sectorDegrees - aim) return drawn;
  const float ahead = intoSector < aim ? aim - intoSector : sectorDegrees - intoSector + aim;
  const float behind = intoSector < aim ? -(intoSector + aim) : sectorDegrees - aim - intoSector;
  const float turn = turnOf(drawn);
  const auto nudged = [&](float degrees) { return drawn * (turn + degrees) / turn; };
  const float nearer = std::abs(ahead) < std::abs(behind) ? ahead : behind;
  const float farther = nearer == ahead ? behind : ahead;
  const float speed = nudged(nearer);
  return speed >= slowestStart && speed <= fastestStart ? speed : nudged(farther);
}

namespace {

/// Owned by its subscriptions, and so by the wheel's tracker.
class LiveWheel : public std::enable_shared_from_this<LiveWheel> {
 public:
  explicit LiveWheel(GenericSpinWheel wheel) : _wheel(std::move(wheel)) {}

  void connect() {
    _wheel.spinWheelButton->onClick().subscribeWithSubTracker(
        _wheel.tracker, [self = shared_from_this()](const ITracker& click) { self->payAndSpin(click); });
    const UIButton::StateVal look = _spinningRx.map([allowed = _wheel.allowUpgrading](bool spinning) {
      return Some::opt(spinning || !allowed, UIButton::StateOverride::Disabled);
    });
    _wheel.spinWheelButton->SetupWithState(look, false);
  }

 private:
  Option<IAdsManager::WatchRewarded> payment() const {
    if (!_wheel.canSpinWheelForFree()) return _wheel.adsManager->rewardedAdState().value().maybeWatch();
    return Some::a(IAdsManager::WatchRewarded([](const std::string&) { return Future<bool>::completed(true); }));
  }

  void payAndSpin(const ITracker& click) {
    _spinningRx.set(true);
    const auto watch = payment();
    if (!watch) {
      _wheel.onNoAd();
      return;
    }
    FirebaseInit::logAnalytics("Click_SpinWheel", {{"totalSpins", _totalSpins++}});
    click.track((*watch)("spinWheel").subscribe([self = shared_from_this(), click](bool paid) {
      if (paid) {
        self->spin(click);
      } else {
        self->_spinningRx.set(false);
      }
    }));
  }

  void spin(const ITracker& click) {
    const float angle = _wheel.spinWheelRt->owner().localEulerAngles().z;
    const float drawn = Random::range(GenericSpinWheel::slowestStart, GenericSpinWheel::fastestStart);
    _spin = {angle, GenericSpinWheel::startSpeedFrom(angle, drawn)};
    _prevInRange = None;
    const float end = GenericSpinWheel::restingAngle(_spin.angle, _spin.velocity);
    for (int sector = 0; sector < _wheel.sectorCount; ++sector) {
      if (isUnderPointer(sector, end)) _wheel.keepResult(sector);
    }
    _frames = ASync::instance().onUpdate().subscribe(click, [self = shared_from_this()](float) { self->step(); });
  }

  void step() {
    const bool hasStopped = _spin.step();
    _wheel.spinWheelRt->owner().setLocalEulerAngles({0, 0, _spin.angle});
    if (hasStopped) {
      _frames.dispose();
      _spinningRx.set(false);
    }
    for (int sector = 0; sector < _wheel.sectorCount; ++sector) {
      const bool inRange = isUnderPointer(sector, _spin.angle);
      _wheel.applyInRange(sector, inRange);
      if (!inRange) continue;
      if (_prevInRange && *_prevInRange != sector) _wheel.spinWheelClickEvent.invoke();
      _prevInRange = Some::a(sector);
      if (hasStopped) {
        _wheel.spinWheelParticles->play();
        _wheel.applyResult(sector);
        return;
      }
    }
  }

  GenericSpinWheel _wheel;
  /// From the click on, so also while the ad is showing.
  RxRef<bool> _spinningRx{false};
  int _totalSpins = 0;

  IDisposable _frames;
  Spin _spin;
  Option<int> _prevInRange;
};

}  // namespace

void setupGenericSpinWheel(GenericSpinWheel wheel) { std::make_shared<LiveWheel>(std::move(wheel))->connect(); }

}  // namespace brisk
