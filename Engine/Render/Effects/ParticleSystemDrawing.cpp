/*
 * Turns the live particles into quads without changing them. `draw` and `drawFlat` each describe a
 * `Plane`, and `drawParticles` sizes, turns, stretches and colours the pictures for both.
 */
#include <algorithm>
#include <cmath>

#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

/// What a sprite is rasterised at in the world, where its size on the screen keeps changing.
constexpr float worldSpritePixels = 96;
/// A fluttering particle never turns quite edge-on, where it would flicker.
constexpr float thinnestFlutter = 0.15f;

}  // namespace

// The defaults suit `drawFlat`: the particles' own xy plane, with no eye and no transform. `draw`
// fills the first three fields by position, so their order matters.
struct ParticleSystem::Plane {
  Vector3 right = Vector3::right();
  Vector3 up = Vector3::up();
  /// Pictures are moved half their width toward it, so that the ground does not cut them off.
  std::optional<Vector3> eye;
  Matrix4 fromParticles;
  float sizeFactor = 1;
  float spritePixels = worldSpritePixels;
  float alpha = 1;
};

DrawPlacement ParticleSystem::drawPlacement() const { return {DrawPass::World, _order, owner().position()}; }

void ParticleSystem::draw(DrawList& list, const DrawView& view) {
  Plane plane{view.cameraRight, view.cameraUp, view.cameraPosition};
  // Replaces the whole plane, which also drops the eye, so it has to come before the local
  // transform is set.
  if (_facing == EffectFacing::Ground) plane = {Vector3::right(), Vector3::forward()};
  if (isLocal()) {
    plane.fromParticles = owner().localToWorld();
    plane.sizeFactor = owner().worldScale().x;
  }
  drawParticles(list, plane);
}

void ParticleSystem::drawFlat(DrawList& list, float pixelsPerUnit, float alpha) const {
  drawParticles(list, {.spritePixels = _size.max * pixelsPerUnit, .alpha = alpha});
}

void ParticleSystem::drawParticles(DrawList& list, const Plane& plane) const {
  if (_particles.empty()) return;
  // The height for a width of 1: a sprite twice as wide as it is high gives 0.5, times `_aspect`.
  const float aspect = _sprite ? _aspect * _sprite->size().y / _sprite->size().x : _aspect;
  const TextureRegion region = _sprite ? _sprite->region(plane.spritePixels / _sprite->size().x) : regionOf(_look);
  const Color tint = _tint.withAlpha(_tint.a * plane.alpha);

  list.setBlend(_blend);
  for (const Particle& particle : _particles) {
    const float life = math::inverseLerp(0, particle.lifetime, particle.age);
    const float width = particle.size * _sizeOverLife.evaluate(life) * plane.sizeFactor;
    // The height shrinks as the picture tips over. At 1 turn a second it would reach 0 after a
    // quarter of a second, but is held at `thinnestFlutter`.
    const float flutter = std::abs(std::cos(particle.flutter * particle.age * 2 * math::pi));
    float height = width * aspect * std::max(flutter, thinnestFlutter);

    const Vector3 streak = plane.fromParticles.transformVector(particle.velocity) * _stretch;
    // Only the part of the motion that lies in the plane stretches the picture, and the picture's
    // top then points along it.
    const Vector2 seenStreak{dot(streak, plane.right), dot(streak, plane.up)};
    Vector2 top = seenStreak.normalized();
    height += seenStreak.magnitude();
    // Without a visible streak the rotation decides. It runs counter-clockwise: 90 degrees points
    // the top to the left.
    if (top == Vector2{})
      top = {-std::sin(particle.rotation * math::degToRad), std::cos(particle.rotation * math::degToRad)};

    Vector3 centre = plane.fromParticles.transformPoint(particle.position);
    if (plane.eye) centre = moveTowards(centre, *plane.eye, width / 2);
    // The sideways axis is `top` turned a quarter clockwise, so a `top` of (0, 1) gives plain
    // `right`.
    list.addQuad(centre, (plane.right * top.y - plane.up * top.x) * (width / 2),
                 (plane.right * top.x + plane.up * top.y) * (height / 2), region,
                 particle.color * _colorOverLife.evaluate(life) * tint);
  }
  list.setBlend(DrawBlend::Alpha);
}

}  // namespace brisk
