/*
 * Swaps the unit's trail for a copy of a template, which takes over the local position and
 * rotation of the old one.
 */
#include "Code/Economy/IMainUnitData.h"

#include "Code/Economy/StoredId.h"
#include "Code/Economy/TrailItem.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Render/Effects/Trail.h"

namespace brisk {

void IMainUnitData::replaceTrail(Handle<TrailItem> trailTemplate) {
  // Without an old trail, the new one sits at the parent's origin.
  Vector3 position = Vector3::zero();
  Quaternion rotation;
  if (const auto old = _maybeTrailRenderer.getOrElse({})) {
    position = old->owner().localPosition();
    rotation = old->owner().localRotation();
    old->owner().destroy();
  }

  const auto trail = instantiate(trailTemplate, _accessoriesParent);
  trail->owner().setLocalRotation(rotation);
  trail->owner().setLocalPosition(position);
  setupTrail(trail);
  trail->applyMaterial();
  // Both points are local to the accessories' parent and are converted before they seed the trail.
  trail->trailRenderer()->setPositions({_accessoriesParent->transformPoint(getSetupTrailOffset(position)),
                                        _accessoriesParent->transformPoint(position)});
  // Remembered so that the next replacement finds this trail and destroys it.
  _maybeTrailRenderer = Some::a(trail->trailRenderer());
}

void IMainUnitData::check(ContentCheck& check) const { checkStoredId(_id, check); }

}  // namespace brisk
