/*
 * Turns the newest enabled light into the lighting values that a frame is drawn with; its object's
 * direction is read anew on each call.
 */
#include "Engine/Render/Light.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/EnabledList.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

REGISTER_KIND(Component, Light);

Lighting Light::current() {
  const Light* light = EnabledList<Light>::newest();
  if (light == nullptr) return {};
  return {.towardSun = -light->owner().forward(),
          .sun = light->_color * (light->_intensity * sunShare),
          .fromSky = light->_skyLight,
          .fromGround = light->_groundLight,
          .shadow = light->_shadowColor,
          .shadowHeight = light->_shadowHeight};
}

void Light::onEnabled() { EnabledList<Light>::join(this); }

void Light::onDisabled() { EnabledList<Light>::leave(this); }

}  // namespace brisk
