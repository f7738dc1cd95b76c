#include "Engine/Assets/TreeCopy.h"

#include "Engine/Assets/Kind.h"
#include "Engine/Assets/Remap.h"
#include "Engine/Assets/ValueType.h"
#include "Engine/Scene/ObjectAssembly.h"

namespace brisk {
namespace {

/// A registered kind, also for a component that code added to a template.
const Kind* kindToCopy(const Component& component) {
  const Kind* kind = Kind::of(component);
  return kind ? kind : Kind::of(typeid(Component), typeid(component));
}

/// Copies in two passes, because a field may refer to any part of the tree: first the shape, then the values.
class Copying {
 public:
  Copying(const SceneObject& original, SceneObject& copy) {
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
    const Kind* kind = kindToCopy(original);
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

}  // namespace

DetachedCopy TreeCopy::of(const SceneObject& source) {
  DetachedCopy copy{.root = &ObjectAssembly::createObject(source.name())};
  const Copying tree(source, *copy.root);
  for (Component* component : source.components()) copy.rootComponents.push_back(tree.counterpartOf(*component));
  return copy;
}

}  // namespace brisk
