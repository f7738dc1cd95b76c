#include "Engine/Render/Ground.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/EnabledList.h"
#include "Engine/Render/Pipeline/MeshPasses.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

Shading shadingOf(Ground::Pattern pattern) {
  switch (pattern) {
    case Ground::Pattern::Checker:
      return Shading::Checker;
    case Ground::Pattern::Stripes:
      return Shading::Stripes;
    case Ground::Pattern::Patches:
      break;
  }
  return Shading::Patches;
}

}  // namespace

REGISTER_KIND(Component, Ground);

void Ground::addTo(MeshPasses& passes, float reach) const {
  // A road or a floor at the object's own height must not flicker against it.
  constexpr float clearance = 0.03f;
  passes.addGround({.tiling = Vector2::one() / _patternSize, .shading = shadingOf(_pattern)},
                   {.mainPaint = _color, .trimPaint = _patternColor}, owner().position().y - clearance, reach);
}

void Ground::onEnabled() { EnabledList<Ground>::join(this); }

void Ground::onDisabled() { EnabledList<Ground>::leave(this); }

}  // namespace brisk
