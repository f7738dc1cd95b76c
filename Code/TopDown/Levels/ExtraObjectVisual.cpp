/*
 * Hands the object's optional box to the collision world through PlacedCollider, and recognises an
 * end gate by its name before it looks for a tween.
 */
#include "Code/TopDown/Levels/ExtraObjectVisual.h"

#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Engine/Assets/Register.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::topdown {

REGISTER_KIND(Component, ExtraObjectVisual);

ExtraObjectVisual::Init::Init(Handle<ExtraObjectVisual> backing, const Physics2DInstance& p2d, const ITracker& tracker)
    : PlacedCollider(backing->_maybeCollider, p2d, tracker), _backing(backing) {}

Option<Handle<VornetManagerV2>> ExtraObjectVisual::endGateTween() const {
  // Any name that contains the text counts, such as "EndGate (2)", but the match is
  // case-sensitive.
  if (name().find("EndGate") == std::string::npos) return None;
  return Some::opt(owner().component<VornetManagerV2>());
}

}  // namespace brisk::topdown
