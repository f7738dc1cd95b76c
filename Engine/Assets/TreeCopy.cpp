/*
 * Copies trees of objects and finds the first place where two copies part. `Copying` does its work
 * in its constructor: the walk over the shape creates objects and components and fills the remap,
 * and the values are then copied through that finished remap. `Comparison` follows the same order,
 * since its constructor pairs the shapes and `difference` then reads the fields. Both handle a
 * component through its kind, and both match things by their place in the tree, so the order of
 * children and components counts.
 */
#include "Engine/Assets/TreeCopy.h"

#include <fmt/format.h>

#include "Engine/Assets/Kind.h"
#include "Engine/Assets/Remap.h"
#include "Engine/Assets/ValueType.h"
#include "Engine/Core/MathFormatters.h"
#include "Engine/Scene/ObjectAssembly.h"

namespace brisk {
namespace {

/// A registered kind, also for a component that code added to a template.
const Kind* kindToCopy(const Component& component) {
  // The component itself is asked first, and its C++ type is looked up only when that gives
  // nothing. The result can still be null, which both callers handle.
  const Kind* kind = Kind::of(component);
  return kind ? kind : Kind::of(typeid(Component), typeid(component));
}

/// Copies in two passes, because a field may refer to any part of the tree: first the shape, then the values.
class Copying {
 public:
  Copying(const SceneObject& original, SceneObject& copy) {
    copyShape(original, copy);
    for (const ComponentCopy& each : _components) {
      // The cast to `void*` gives the address of the whole object, from which the field offsets
      // count. A `Component*` may point elsewhere inside it when a class has several bases.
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
    // Children are created in the original's order, which `Comparison` relies on when it pairs
    // them by index.
    for (const SceneObject* child : original.children())
      copyShape(*child, ObjectAssembly::createChild(copy, child->name()));
  }

  void copyComponent(const Component& original, SceneObject& owner) {
    const Kind* kind = kindToCopy(original);
    // A component without a kind cannot be created or read, so it gets neither a counterpart in
    // the copy nor an entry in the remap.
    if (!kind) return;
    auto* copy = kind->createAs<Component>();
    ObjectAssembly::attach(owner, *copy, kind->callbacks, kind);
    copy->setEnabled(original.enabled());
    _remap.add(original, *copy);
    // The values wait until the whole tree has been walked: a field here may refer to a child that
    // does not exist yet.
    _components.push_back({&original, copy, kind});
  }

  Remap _remap;
  std::vector<ComponentCopy> _components;
};

/// Walks two copies side by side: first their shapes, pairing each object and component with its counterpart, then
/// the fields, once every reference can be paired.
class Comparison {
 public:
  Comparison(const SceneObject& copy, SceneObject& other) { compareShape(copy, other, copy.name()); }

  std::optional<TreeDifference> difference() {
    // A difference in shape comes before any in the fields. Past this line every component has a
    // partner, so `_pairs` can translate each reference between the two trees.
    if (_difference) return _difference;
    for (const Pair& pair : _components) {
      const void* mine = dynamic_cast<const void*>(pair.copy);
      const void* theirs = dynamic_cast<const void*>(pair.other);
      // The field list is taken from the copy's component but its offsets are applied to both,
      // which holds because only components of the same C++ type are paired.
      for (const Field& field : pair.kind->value->fields(mine)) {
        if (!field.type->equals(field.in(mine), field.in(theirs), _pairs)) {
          return TreeDifference{pair.path, fmt::format("the field {}.{}", pair.kind->name, field.name)};
        }
      }
    }
    return std::nullopt;
  }

 private:
  struct Pair {
    const Component* copy;
    const Component* other;
    const Kind* kind;
    // Kept by value, because the walk builds each child's path as a temporary.
    std::string path;
  };

  void differs(const std::string& path, std::string what) {
    // Only the first difference is kept. The walk goes on after it, and later ones are dropped.
    if (!_difference) _difference = TreeDifference{path, std::move(what)};
  }

  void compareShape(const SceneObject& copy, SceneObject& other, const std::string& path) {
    _pairs.add(copy, other);
    if (copy.name() != other.name())
      differs(path, fmt::format("the name \"{}\" against \"{}\"", copy.name(), other.name()));
    if (copy.active() != other.active()) differs(path, "the activity");
    if (copy.localPosition() != other.localPosition() || copy.localRotation() != other.localRotation() ||
        copy.localScale() != other.localScale()) {
      differs(path, fmt::format("the pose at {} against {}", copy.localPosition(), other.localPosition()));
    }
    if (copy.layer() != other.layer()) differs(path, "the layer");
    const auto components = copy.components();
    const auto others = other.components();
    if (components.size() != others.size()) differs(path, "the number of components");
    // With unequal counts only the common part is walked, so neither list is read past its end.
    for (std::size_t i = 0; i < std::min(components.size(), others.size()); ++i) {
      const Component& mine = *components[i];
      Component& theirs = *others[i];
      const Kind* kind = kindToCopy(mine);
      // Only components of one kind are paired: `difference` reads both through the description of that kind.
      if (kind != kindToCopy(theirs) || typeid(mine) != typeid(theirs)) {
        differs(path, fmt::format("the kind of component {}", i));
      } else if (mine.enabled() != theirs.enabled()) {
        differs(path, fmt::format("whether its {} is enabled", kind ? kind->name : "component"));
      } else {
        _pairs.add(mine, theirs);
        // Without a kind the two still count as counterparts for references, but there are no
        // fields to compare.
        if (kind) _components.push_back({&mine, &theirs, kind, path});
      }
    }
    const auto children = copy.children();
    const auto otherChildren = other.children();
    if (children.size() != otherChildren.size()) differs(path, "the number of children");
    // Each child is held to the one at its place under the counterpart of its parent, which compares the parents.
    for (std::size_t i = 0; i < std::min(children.size(), otherChildren.size()); ++i) {
      // The path grows by one name per level: a child "Gun" under the root "Ship" is reported as
      // "Ship/Gun".
      compareShape(*children[i], *otherChildren[i], path + "/" + otherChildren[i]->name());
    }
  }

  Remap _pairs;
  std::vector<Pair> _components;
  std::optional<TreeDifference> _difference;
};

}  // namespace

DetachedCopy TreeCopy::of(const SceneObject& source) {
  DetachedCopy copy{.root = &ObjectAssembly::createObject(source.name())};
  const Copying tree(source, *copy.root);
  // Entry i belongs to the source's component i, so a caller can match them by index.
  for (Component* component : source.components()) copy.rootComponents.push_back(tree.counterpartOf(*component));
  return copy;
}

std::optional<TreeDifference> TreeCopy::differenceBetween(const SceneObject& copy, SceneObject& other) {
  return Comparison(copy, other).difference();
}

}  // namespace brisk
