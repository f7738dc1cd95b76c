#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Gradient.h"
#include "Engine/Core/Ray.h"
#include "Engine/Render/Effects/EffectSpace.h"
#include "Engine/Render/Effects/ParticleLook.h"
#include "Engine/Render/Effects/Spread.h"
#include "Engine/Render/Sprites/DrawListSource.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// Where particles are born and which way they fly, in the space of the system's object.
enum class EmitterShape {
  /// Outward in all directions.
  Sphere,
  /// Outward and never down.
  Dome,
  /// Along +y, within an angle.
  Cone,
  /// Outward in the plane of the ground.
  Circle,
  /// Anywhere in a box, along +y.
  Box,
};

struct ParticleBurst {
  /// Seconds into each cycle.
  float time = 0;
  int count = 0;
  AUTHORED_FIELDS(time, count);

  /// A bare number is the count.
  void loadShorthand(const ContentValue& content);
};

enum class ParticleStop { StopEmittingAndClear = 0, StopEmitting = 1 };

struct Particle {
  Vector3 position;
  Vector3 velocity;
  Color color;
  float age = 0;
  float lifetime = 0;
  float size = 0;
  /// Degrees, and degrees a second.
  float rotation = 0;
  float spin = 0;
  /// Turns a second about its own width.
  float flutter = 0;
};

/// Emits, moves and draws small pictures; docs/content/effects.md explains the authored fields. It runs on the game
/// clock whether or not it is drawn, and draws no numbers from the game's random sequence. Disabling it clears it.
class ParticleSystem : public Component, public DrawListSource {
 public:
  static constexpr FrameOrder frameOrder = FrameOrder::Particles;
  static constexpr std::size_t maxParticles = 1000;

  /// Begins to emit from time 0; live particles stay. A looping system that is emitting just goes on.
  void play(bool withChildren = true);
  void stop(bool withChildren = true, ParticleStop behavior = ParticleStop::StopEmitting);
  /// Removes the live particles.
  void clear(bool withChildren = true);
  /// True while this system or one under it emits or has live particles.
  bool isPlaying() const;
  std::span<const Particle> particles() const { return _particles; }

  /// Given to particles at birth.
  Color startColor() const { return _startColor; }
  void setStartColor(Color color) { _startColor = color; }
  const std::vector<ParticleBurst>& bursts() const { return _bursts; }
  void setBursts(std::vector<ParticleBurst> bursts) { _bursts = std::move(bursts); }
  Handle<Sprite> sprite() const { return _sprite; }
  void setSprite(Handle<Sprite> sprite) { _sprite = sprite; }
  /// Multiplies the colour of all particles as they are drawn.
  Color tint() const { return _tint; }
  void setTint(Color tint) { _tint = tint; }

  DrawPlacement drawPlacement() const override;
  void draw(DrawList& list, const DrawView& view) override;

  void onEnabled() override;
  void onLateFrame() override;
  void onDisabled() override;

 protected:
  /// A flat system keeps its particles in its object's plane z = 0, and is drawn by calling `drawFlat`.
  virtual bool isFlat() const { return false; }
  void drawFlat(DrawList& list, float pixelsPerUnit, float alpha) const;

 private:
  /// The plane in which the pictures lie, and how they get there.
  struct Plane;

  std::vector<Handle<ParticleSystem>> family(bool withChildren);
  bool isLocal() const { return _space == EffectSpace::Local || isFlat(); }
  void start();
  void advanceParticles(float seconds);
  void emitDue(float seconds);
  void emitBursts(float from, float to);
  void emitSteadily(float seconds);
  void emit(Vector3 worldOrigin);
  Ray drawBirthRay();
  void drawParticles(DrawList& list, const Plane& plane) const;

  float _duration = 1;
  float _delay = 0;
  bool _looping = false;
  bool _playOnEnable = true;
  float _rate = 0;
  std::vector<ParticleBurst> _bursts;

  EmitterShape _shape = EmitterShape::Sphere;
  float _radius = 0;
  float _angle = 25;
  Vector3 _box = Vector3::one();

  Spread _lifetime{0.5f, 0.8f};
  Spread _speed{2, 4};
  Spread _size{0.2f, 0.35f};
  Spread _rotation;
  Spread _spin;
  Spread _flutter;
  Color _startColor = Color::white();
  std::vector<Color> _palette;

  float _gravity = 0;
  float _drag = 0;
  EffectSpace _space = EffectSpace::World;
  Curve _sizeOverLife = Curve::constant(1);
  Gradient _colorOverLife{{{0.6f, Color::white()}, {1, Color::white().withAlpha(0)}}};

  ParticleLook _look = ParticleLook::Dot;
  Handle<Sprite> _sprite;
  Color _tint = Color::white();
  DrawBlend _blend = DrawBlend::Alpha;
  EffectFacing _facing = EffectFacing::Camera;
  float _aspect = 1;
  float _stretch = 0;
  int _order = 0;
  AUTHORED_FIELDS(_duration, _delay, _looping, _playOnEnable, _rate, _bursts, _shape, _radius, _angle, _box, _lifetime,
                  _speed, _size, _rotation, _spin, _flutter, _startColor, _palette, _gravity, _drag, _space,
                  _sizeOverLife, _colorOverLife, _look, mayBeUnset(_sprite), _tint, _blend, _facing, _aspect, _stretch,
                  _order);

  std::vector<Particle> _particles;
  RandomGenerator _random;
  bool _emitting = false;
  /// Seconds into the cycle; negative during the delay.
  float _time = 0;
  /// The fraction of a particle that the rate has earned.
  float _owed = 0;
  /// Which way the last particle left, as a share of the full circle.
  float _turn = 0;
  std::optional<Vector3> _lastOrigin;
};

}  // namespace brisk
