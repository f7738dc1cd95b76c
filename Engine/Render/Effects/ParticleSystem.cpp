/*
 * Runs the life of an effect's particles. `start` resets the cycle; `onLateFrame` then ages and
 * moves the living before it emits, so a newborn first moves in the next frame. `emitDue` turns
 * elapsed time into bursts and a steady flow, and both end in `emit`, which draws a particle's
 * values from the system's own generator. Playing, stopping and clearing can reach the systems on
 * child objects.
 */
#include "Engine/Render/Effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

// The least length of a cycle. A duration of 0 would keep the loop in `emitDue` from ever ending.
constexpr float shortestCycle = 0.01f;
/// Each particle leaves this far round from the one before, which spreads even a handful evenly; chance would clump.
constexpr float goldenTurn = 0.618f;
// A share of the full circle, so about 7 degrees either way.
constexpr float turnJitter = 0.02f;

// Each start takes one seed from here, so what a system draws afterwards does not depend on how
// much the others draw.
RandomGenerator seeds;
const LoadTimeReset reset{"ParticleSystem", [] { seeds = RandomGenerator(); }, ResetOrder::Engine};

// `turn` goes round the y axis and `steepness` picks the height, both from 0 to 1. Equal steps of
// height cover equal areas of a sphere, so even draws spread evenly. A cone of 25 degrees takes
// heights from 0.906 to 1.
Vector3 directionOf(EmitterShape shape, float coneDegrees, float turn, float steepness) {
  const auto withHeight = [turn](float height) {
    // Rounding could put the height just past 1, and the root of a negative number is not a
    // number.
    const float reach = std::sqrt(std::fmax(0.f, 1 - height * height));
    return Vector3{std::cos(turn * 2 * math::pi) * reach, height, std::sin(turn * 2 * math::pi) * reach};
  };
  switch (shape) {
    case EmitterShape::Sphere:
      return withHeight(math::lerp(-1, 1, steepness));
    case EmitterShape::Dome:
      return withHeight(steepness);
    case EmitterShape::Cone:
      return withHeight(math::lerp(std::cos(coneDegrees * math::degToRad), 1, steepness));
    case EmitterShape::Circle:
      return withHeight(0);
    case EmitterShape::Box:
      break;
  }
  return Vector3::up();
}

// The angle is measured from +y toward +x in the plane z = 0. For a cone of 25 degrees, a `turn`
// of 0.75 gives 12.5 degrees.
Vector3 flatDirectionOf(EmitterShape shape, float coneDegrees, float turn) {
  if (shape == EmitterShape::Box) return Vector3::up();
  float widest = shape == EmitterShape::Dome ? 90 : 180;
  if (shape == EmitterShape::Cone) widest = coneDegrees;
  const float radians = math::lerp(-widest, widest, turn) * math::degToRad;
  return {std::sin(radians), std::cos(radians), 0};
}

bool anyComponentWithin(const SceneObject& object, bool (*matches)(const Component*)) {
  const auto holdsOne = [matches](const SceneObject* child) { return anyComponentWithin(*child, matches); };
  return std::any_of(object.components().begin(), object.components().end(), matches) ||
         std::any_of(object.children().begin(), object.children().end(), holdsOne);
}

}  // namespace

REGISTER_KIND(Component, ParticleSystem);

void ParticleBurst::loadShorthand(const ContentValue& content) { content.loadInto(count); }

void ParticleSystem::play(bool withChildren) {
  for (const Handle<ParticleSystem> system : family(withChildren)) system->start();
}

void ParticleSystem::stop(bool withChildren, ParticleStop behavior) {
  for (const Handle<ParticleSystem> system : family(withChildren)) system->_emitting = false;
  if (behavior == ParticleStop::StopEmittingAndClear) clear(withChildren);
}

void ParticleSystem::clear(bool withChildren) {
  for (const Handle<ParticleSystem> system : family(withChildren)) system->_particles.clear();
}

bool ParticleSystem::isPlaying() const {
  // Pools ask this of every effect in every frame, so it walks the tree without making a list.
  const auto isBusy = [](const Component* component) {
    const auto* system = dynamic_cast<const ParticleSystem*>(component);
    return system && (system->_emitting || !system->_particles.empty());
  };
  return anyComponentWithin(owner(), isBusy);
}

std::vector<Handle<ParticleSystem>> ParticleSystem::family(bool withChildren) {
  if (withChildren) return owner().componentsInChildren<ParticleSystem>();
  return {this};
}

void ParticleSystem::onEnabled() {
  if (_playOnEnable) start();
}

void ParticleSystem::onLateFrame() {
  if (!_particles.empty()) advanceParticles(Clock::deltaTime());
  if (_emitting) emitDue(Clock::deltaTime());
  // A flat system is drawn through `drawFlat`, so it never asks to be drawn here.
  setDrawing(!_particles.empty() && !isFlat());
}

void ParticleSystem::onDisabled() {
  stop(false, ParticleStop::StopEmittingAndClear);
  setDrawing(false);
}

void ParticleSystem::start() {
  // A system without looping does begin again, even in the middle of its cycle.
  if (!isActiveAndEnabled() || (_emitting && _looping)) return;
  _emitting = true;
  _time = -_delay;
  _owed = 0;
  // Otherwise the first particles would be strewn along the way from where the object last
  // emitted.
  _lastOrigin.reset();
  _random = RandomGenerator(seeds.nextBits());
  _turn = _random.value();
}

void ParticleSystem::advanceParticles(float seconds) {
  // Local velocities turn with the object, so the world's down is turned back first and particles
  // still fall straight.
  const Vector3 down = isLocal() ? owner().rotation().inverse() * Vector3::down() : Vector3::down();
  const Vector3 fall = down * (_gravity * seconds);
  // The exponential makes the loss of speed independent of the frame rate: a drag of 2 keeps 0.37
  // of it after half a second, in one step or in ten.
  const float keptSpeed = std::exp(-_drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * keptSpeed + fall;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::emitDue(float seconds) {
  const float cycle = std::max(_duration, shortestCycle);
  const float before = _time;
  _time += seconds;
  emitBursts(before, _time);
  // Only time inside the cycle counts. A frame from -0.01 to 0.02 earns 0.02 seconds, and one
  // wholly within the delay comes out negative, which `emitSteadily` takes as 0.
  emitSteadily((_looping ? _time : std::min(_time, cycle)) - std::max(before, 0.f));
  // A frame may cross the end of a cycle, or several. With a cycle of 1, going from 0.98 to 1.03
  // leaves 0.03, and bursts between 0 and 0.03 fire as well.
  while (_looping && _time >= cycle) {
    _time -= cycle;
    emitBursts(0, _time);
  }
  const auto isAhead = [this](const ParticleBurst& burst) { return burst.time >= _time; };
  // Without looping, a burst set later than the duration still keeps the system emitting until it
  // has fired.
  _emitting = _looping || (_rate > 0 && _time < cycle) || std::any_of(_bursts.begin(), _bursts.end(), isAhead);
}

void ParticleSystem::emitBursts(float from, float to) {
  for (const ParticleBurst& burst : _bursts) {
    // The start is included and the end is not, so a burst exactly between two frames fires once,
    // in the later one.
    if (burst.time < from || burst.time >= to) continue;
    for (int i = 0; i < burst.count; ++i) emit(owner().position());
  }
}

/// Spreads the frame's particles along the way the object has come, so that a fast one leaves no gaps.
void ParticleSystem::emitSteadily(float seconds) {
  const Vector3 origin = owner().position();
  // At a rate of 50 and 60 frames a second, the first frame earns 0.83 and emits nothing; the
  // second reaches 1.67, emits one and carries 0.67 over.
  _owed += _rate * std::max(seconds, 0.f);
  const int count = math::floorToInt(_owed);
  _owed -= static_cast<float>(count);
  for (int i = 1; i <= count; ++i) {
    // The last particle is born at the object and none at the previous origin, where the last
    // frame ended.
    emit(lerp(_lastOrigin.value_or(origin), origin, static_cast<float>(i) / static_cast<float>(count)));
  }
  _lastOrigin = origin;
}

void ParticleSystem::emit(Vector3 worldOrigin) {
  // Particles over the limit are dropped, not put off.
  if (_particles.size() >= maxParticles) return;
  Particle& particle = _particles.emplace_back();
  const Ray birth = drawBirthRay();
  particle.position = birth.origin;
  particle.velocity = birth.direction * _speed.draw(_random);
  particle.lifetime = _lifetime.draw(_random);
  particle.size = _size.draw(_random);
  particle.rotation = _rotation.draw(_random);
  particle.spin = _spin.draw(_random);
  particle.flutter = _flutter.draw(_random);
  particle.color = _startColor;
  if (!_palette.empty()) particle.color = _startColor * _palette[_random.nextBits() % _palette.size()];
  // Local particles stay in the object's space and ignore `worldOrigin`; drawing applies the
  // transform and scale.
  if (isLocal()) return;

  const Matrix4& toWorld = owner().localToWorld();
  // World particles take the object's rotation and scale once, here, and no longer follow it.
  // `transformVector` leaves out the translation, which `worldOrigin` supplies.
  particle.position = worldOrigin + toWorld.transformVector(particle.position);
  particle.velocity = toWorld.transformVector(particle.velocity);
  particle.size *= owner().worldScale().x;
}

Ray ParticleSystem::drawBirthRay() {
  _turn = math::repeat(_turn + goldenTurn + _random.range(-turnJitter, turnJitter), 1);
  const Vector3 direction =
      isFlat() ? flatDirectionOf(_shape, _angle, _turn) : directionOf(_shape, _angle, _turn, _random.value());
  // Births lie on the rim, not inside it.
  if (_shape == EmitterShape::Circle) return {direction * _radius, direction};
  // The root makes up for the smaller area near the centre of a flat disc: a draw of 0.25 lands at
  // half the radius.
  if (_shape != EmitterShape::Box) return {direction * (_radius * std::sqrt(_random.value())), direction};
  Vector3 place;
  // The box is centred on the object, so a side of 2 runs from -1 to 1. A flat system draws only x
  // and y.
  for (int axis = 0; axis < (isFlat() ? 2 : 3); ++axis) place[axis] = _box[axis] * (_random.value() - 0.5f);
  return {place, direction};
}

}  // namespace brisk
