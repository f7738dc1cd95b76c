/*
 * Draws the sky's dome around the eye and hands its fog settings to the global `Fog`. The dome is
 * cached and rebuilt when a colour differs, including the current fog colour, which serves as its
 * horizon.
 */
#include "Engine/Render/Sky.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Clock.h"
#include "Engine/Render/EnabledList.h"
#include "Engine/Render/Pipeline/MeshQueue.h"

namespace brisk {

REGISTER_KIND(Component, Sky);

void Sky::addTo(MeshQueue& queue, Vector3 eye, float radius) {
  constexpr float driftDegreesPerSecond = 0.25f;
  if (const SkyColors colors{_topColor, Fog::color(), _cloudColor}; colors != _domeColors) {
    _domeColors = colors;
    _dome = makeSkyDome(colors);
  }
  const Quaternion drift = Quaternion::euler(0, Clock::time() * driftDegreesPerSecond, 0);
  queue.append({.mesh = &_dome, .shading = Shading::Unlit, .faces = Faces::Both},
               {.toWorld = Matrix4::trs(eye, drift, Vector3::one() * radius)});
}

void Sky::onEnabled() {
  EnabledList<Sky>::join(this);
  setFog();
}

void Sky::onDisabled() {
  // Leaving comes first, so that `newest` finds another sky, whose fog then replaces the reset
  // one.
  EnabledList<Sky>::leave(this);
  Fog::reset();
  if (const Sky* shown = EnabledList<Sky>::newest()) shown->setFog();
}

void Sky::setFog() const {
  Fog::setColor(_fogColor);
  Fog::setStart(_fogStart);
  // The inverse of the fog's depth: 28 to 90 gives 1 / 62.
  Fog::setDensity(_fogEnd > _fogStart ? 1 / (_fogEnd - _fogStart) : 0);
}

}  // namespace brisk
