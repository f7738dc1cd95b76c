/*
 * Gives a trail its item's look.
 */
#include "Code/Economy/TrailItem.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/Effects/Trail.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprites/Sprite.h"

namespace brisk {

REGISTER_KIND(Component, TrailItem);

void TrailItem::applyMaterial() const {
  // The texture is set on a copy, so the source material stays unchanged for others that use it.
  const auto material = _sourceMaterial->copy();
  material->setMainTexture(_texture);
  _trailRenderer->setTextureScale(_textureScale);
  _trailRenderer->setSharedMaterial(material);
}

}  // namespace brisk
