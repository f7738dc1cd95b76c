#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Code/Economy/ShopListing.h"
#include "Code/Lib/UI/Translation/TranslationsEntry.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class IMainUnitData;
class Material;
class MeshRenderer;

/// A paint as one unit wears it; it sits in that unit's template. Slots with one id are one paint to the shop.
class PaintSlot : public ShopListing<Component> {
 public:
  class MeshRendererData {
   public:
    MeshRendererData() = default;
    /// Takes the materials that the renderer has now.
    explicit MeshRendererData(Handle<MeshRenderer> renderer);

    void apply() const;

   private:
    Handle<MeshRenderer> _meshRenderer;
    std::vector<Handle<Material>> _materials;
    AUTHORED_FIELDS(_meshRenderer, _materials);
  };

  /// Also renames the slot's object after the id.
  void setId(std::string id);
  const TranslationsEntry& displayName() const { return _name; }
  void setDisplayName(TranslationsEntry name) { _name = std::move(name); }
  const std::vector<MeshRendererData>& datas() const { return _datas; }

  /// Paints the unit that this slot belongs to.
  void apply() const;
  /// Paints another unit through its own slots of this id, if it has any.
  void applyFromTemplate(Handle<IMainUnitData> unit) const;

 private:
  TranslationsEntry _name;
  std::vector<MeshRendererData> _datas;
  AUTHORED_FIELDS_AFTER(ShopListing, _name, _datas);
};

}  // namespace brisk
