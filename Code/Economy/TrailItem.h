#pragma once

#include "Code/Economy/ShopListing.h"
#include "Code/Lib/UI/Translation/TranslationsEntry.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Material;
class Trail;

/// Marks the template of a trail that a unit can leave behind.
class TrailItem : public ShopListing<Component> {
 public:
  const TranslationsEntry& displayName() const { return _name; }
  Handle<Trail> trailRenderer() const { return _trailRenderer; }

  /// Gives the trail a material of its own, with this item's texture.
  void applyMaterial() const;

 private:
  TranslationsEntry _name;
  Vector2 _textureScale{1, 1};
  Handle<Sprite> _texture;
  Handle<Material> _sourceMaterial;
  Handle<Trail> _trailRenderer;
  AUTHORED_FIELDS_AFTER(ShopListing, _name, _textureScale, _texture, _sourceMaterial, _trailRenderer);
};

}  // namespace brisk
