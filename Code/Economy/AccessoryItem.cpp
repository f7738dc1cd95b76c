/*
 * Copies an accessory onto a unit, at the placement that the unit holds for the requested box.
 */
#include "Code/Economy/AccessoryItem.h"

#include "Code/Economy/IMainUnitData.h"
#include "Code/Economy/StoredId.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/Sprite.h"

namespace brisk {

REGISTER_KIND(Component, AccessoryItem);

void AccessoryItem::spawnThisInsideUnit(Handle<IMainUnitData> unit, EditorBoxType box) const {
  const auto placement = unit->editorBoxPlacementDatas().get_(box);
  if (!placement) return;
  const auto copy = instantiate(sceneObject(), unit->accessoriesParent());
  // The copy already hangs under `accessoriesParent`, so these values are local to it. The single
  // size scales all three axes: 0.5 gives (0.5, 0.5, 0.5).
  copy->setLocalPosition(placement->editorBoxPlacement());
  copy->setLocalEulerAngles(placement->editorBoxRotation());
  copy->setLocalScale(Vector3::one() * placement->editorPlaneSize());
}

void AccessoryItem::check(ContentCheck& check) const { checkStoredId(_id, check); }

}  // namespace brisk
