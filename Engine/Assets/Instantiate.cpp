/*
 * Copies a scene object with what belongs to it, poses the copy and only then lets it enter the
 * scene. A component is copied by way of its whole owner, and its counterpart is then picked out
 * by position.
 */
#include "Engine/Assets/Instantiate.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Assets/Kind.h"
#include "Engine/Assets/ReloadPreparation.h"
#include "Engine/Scene/ObjectAssembly.h"

namespace brisk::detail {
namespace {

const SceneObject& rootOfCopy(EngineObject& original) {
  if (const auto* object = dynamic_cast<SceneObject*>(&original)) return *object;
  const auto* component = dynamic_cast<Component*>(&original);
  if (!component || !Kind::of(typeid(Component), typeid(*component))) {
    throw std::logic_error("Only a scene object or a registered component can be instantiated: " + original.name());
  }
  return component->owner();
}

}  // namespace

ObjectId instantiate(EngineObject& original, Handle<SceneObject> parent, const std::optional<Placement>& placement) {
  const SceneObject& source = rootOfCopy(original);
  ReloadPreparation* preparation = ReloadPreparation::ofThisRun();
  DetachedCopy copy = preparation ? preparation->copyOf(source) : TreeCopy::of(source);
  // An id rather than a pointer, so returning it touches nothing that callbacks during
  // `enterScene` may have destroyed.
  ObjectId counterpart = copy.root->id();
  if (&original != &source) {
    const auto components = source.components();
    const auto at = std::find(components.begin(), components.end(), &original);
    // Relies on the copy listing its root components in the source's order: the third there is the
    // third here.
    counterpart = copy.rootComponents.at(static_cast<std::size_t>(at - components.begin()));
  }
  if (placement) {
    // The given pose is in world space: under an unturned, unscaled parent at (10, 0, 0), a
    // position of (12, 0, 0) becomes (2, 0, 0).
    copy.root->setLocalPosition(parent ? parent->inverseTransformPoint(placement->position) : placement->position);
    copy.root->setLocalRotation(parent ? parent->rotation().inverse() * placement->rotation : placement->rotation);
  }
  ObjectAssembly::enterScene(*copy.root, parent);
  return counterpart;
}

}  // namespace brisk::detail
