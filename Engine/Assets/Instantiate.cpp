#include "Engine/Assets/Instantiate.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Assets/Kind.h"
#include "Engine/Assets/ReloadPreparation.h"
#include "Engine/Assets/Remap.h"
#include "Engine/Assets/ValueType.h"
#include "Engine/Scene/ObjectAssembly.h"

namespace brisk::detail {
namespace {

/// Copies in two passes, because a field may refer to any part of the tree: first the shape, then the values.
class TreeCopy {
 public:
  TreeCopy(const SceneObject& original, SceneObject& copy) {
    copyShape(original, copy);
    for (const ComponentCopy& each : _components) {
      each.kind->value->copy(dynamic_cast<const void*>(each.original), dynamic_cast<void*>(each.copy), _remap);
    }
  }

  ObjectId counterpartOf(EngineObject& original) const { return _remap(Handle<EngineObject>(&original)).id(); }

 private:
  struct ComponentCopy {
    const Component* original;
    Component* copy;
    const Kind* kind;
  };

  void copyShape(const SceneObject& original, SceneObject& copy) {
    _remap.add(original, copy);
    ObjectAssembly::copyState(original, copy);
    for (const Component* component : original.components()) copyComponent(*component, copy);
    for (const SceneObject* child : original.children())
      copyShape(*child, ObjectAssembly::createChild(copy, child->name()));
  }

  void copyComponent(const Component& original, SceneObject& owner) {
    const Kind* kind = Kind::of(original);
    if (!kind) kind = Kind::of(typeid(Component), typeid(original));
    if (!kind) return;
    auto* copy = kind->createAs<Component>();
    ObjectAssembly::attach(owner, *copy, kind->callbacks, kind);
    copy->setEnabled(original.enabled());
    _remap.add(original, *copy);
    _components.push_back({&original, copy, kind});
  }

  Remap _remap;
  std::vector<ComponentCopy> _components;
};

const SceneObject& rootOfCopy(EngineObject& original) {
  if (const auto* object = dynamic_cast<SceneObject*>(&original)) return *object;
  const auto* component = dynamic_cast<Component*>(&original);
  if (!component || !Kind::of(typeid(Component), typeid(*component))) {
    throw std::logic_error("Only a scene object or a registered component can be instantiated: " + original.name());
  }
  return component->owner();
}

}  // namespace

DetachedCopy copyDetached(const SceneObject& source) {
  DetachedCopy copy{.root = &ObjectAssembly::createObject(source.name())};
  const TreeCopy tree(source, *copy.root);
  for (Component* component : source.components()) copy.rootComponents.push_back(tree.counterpartOf(*component));
  return copy;
}

ObjectId instantiate(EngineObject& original, Handle<SceneObject> parent, const std::optional<Placement>& placement) {
  const SceneObject& source = rootOfCopy(original);
  DetachedCopy copy = ReloadPreparation::copyOf(source);
  ObjectId counterpart = copy.root->id();
  if (&original != &source) {
    const auto components = source.components();
    const auto at = std::find(components.begin(), components.end(), &original);
    counterpart = copy.rootComponents.at(static_cast<std::size_t>(at - components.begin()));
  }
  if (placement) {
    copy.root->setLocalPosition(parent ? parent->inverseTransformPoint(placement->position) : placement->position);
    copy.root->setLocalRotation(parent ? parent->rotation().inverse() * placement->rotation : placement->rotation);
  }
  ObjectAssembly::enterScene(*copy.root, parent);
  return counterpart;
}

}  // namespace brisk::detail
