/*
 * Repaints units by handing renderers the material lists recorded for them. A slot paints its own
 * unit directly, and another unit through that unit's slots.
 */
#include "Code/Economy/PaintSlot.h"

#include "Code/Economy/IMainUnitData.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

REGISTER_KIND(Component, PaintSlot);

// Reads from the renderer at once, so the handle must not be null.
PaintSlot::MeshRendererData::MeshRendererData(Handle<MeshRenderer> renderer)
    : _meshRenderer(renderer), _materials(renderer->sharedMaterials()) {}

void PaintSlot::MeshRendererData::apply() const { _meshRenderer->setSharedMaterials(_materials); }

void PaintSlot::setId(std::string id) {
  _id = std::move(id);
  owner().setName("paintSlot-" + _id);
}

void PaintSlot::apply() const {
  for (const MeshRendererData& data : _datas) data.apply();
}

// Applies every slot with this id, not just the first. Without a match the unit keeps its paint.
void PaintSlot::applyFromTemplate(Handle<IMainUnitData> unit) const {
  for (const auto slot : unit->paintSlots()) {
    if (slot->id() == _id) slot->apply();
  }
}

}  // namespace brisk
