/*
 * Applies the layers of a definition to a scene object, one entry after another. applyEntry sends
 * each key to a property of the object, to its children or to a component; a child unfolds layers
 * of its own and comes back to buildObject. Children and components are looked up before they are
 * made, so a later layer changes what an earlier one added. Component fields are queued with the
 * load rather than read at once.
 */
#include "Engine/Assets/TemplateBuilder.h"

#include <algorithm>
#include <cctype>

#include "Engine/Assets/AuthoredValue.h"
#include "Engine/Assets/ContentLoad.h"
#include "Engine/Assets/Kind.h"
#include "Engine/Scene/ObjectAssembly.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

// The label must match exactly: "Lamp" does not find a component made as "Lamp@left".
Component* findComponent(const SceneObject& object, const Kind& kind, std::string_view label) {
  for (Component* component : object.components()) {
    if (Kind::of(*component) == &kind && ObjectAssembly::labelOf(*component) == label) return component;
  }
  return nullptr;
}

void readComponent(Component& component, const ValueType& type, const ContentValue& content) {
  // The cast yields the address of the whole object, which can differ from that of its Component
  // base; the kind's value type describes the whole class.
  void* record = dynamic_cast<void*>(&component);
  if (!content.isMap()) return content.loadInto(record, type);
  for (const ContentEntry& entry : content.entries()) {
    content.scope().load.attempt([&] {
      if (entry.key.text() == "enabled") return component.setEnabled(entry.value.boolean());
      Records::loadEntry(record, type, entry.key, entry.value);
    });
  }
}

/// The key is "Kind", or "Kind@label" to tell several of one kind apart.
void applyComponent(SceneObject& object, const ContentValue& key, const ContentValue& content) {
  const std::string_view text = key.text();
  const std::size_t at = text.find('@');
  const Kind& kind = Kind::named(typeid(Component), text.substr(0, at), key);
  const std::string_view label = at == std::string_view::npos ? std::string_view{} : text.substr(at + 1);

  Component* component = findComponent(object, kind, label);
  if (content.isWord("remove")) {
    if (component) ObjectAssembly::discard(*component);
    return;
  }
  if (!component) {
    component = kind.createAs<Component>();
    ObjectAssembly::attach(object, *component, kind.callbacks, &kind, label);
  }
  ContentLoad& load = key.scope().load;
  load.rememberLocation(Handle<Component>(component), key.location());
  // Read at once, a field could refer to an object that a later entry has yet to build. The
  // content is copied into the lambda, as the caller's entry may be gone when it runs.
  load.readLater(Handle<Component>(component), &object,
                 [component, &kind, content] { readComponent(*component, *kind.value, content); });
}

void applyChild(SceneObject& parent, const ContentValue& name, const ContentValue& content) {
  // In a reference, "/" separates the steps of a path, ":" starts the selector and a leading "."
  // makes the path relative, so a name holding them could be misread.
  if (name.text().empty() || name.text().find_first_of("/:.") != std::string::npos) {
    name.fail("an object's name must not be empty or hold \"/\", \":\" or \".\"");
  }
  SceneObject* child = parent.findChild(name.text()).get();
  if (content.isWord("remove")) {
    if (child) ObjectAssembly::discard(*child);
    return;
  }
  if (!child) child = &ObjectAssembly::createChild(parent, name.text());
  name.scope().load.rememberLocation(Handle<SceneObject>(child), name.location());
  // Layers are unfolded for each mention of the child, so what its "use" brings is applied over
  // what earlier layers set on it.
  buildObject(*child, Layers::ofPart(content, child));
}

void applyChildren(SceneObject& object, const ContentValue& children) {
  const ContentLoad::Nesting nesting(children);
  for (const ContentEntry& child : children.entries()) {
    children.scope().load.attempt([&] { applyChild(object, child.key, child.value); });
  }
}

void applyEntry(SceneObject& object, const ContentValue& key, const ContentValue& value) {
  const std::string& name = key.text();
  if (Layers::isLayeringKey(name)) return;
  if (name == "position") return object.setLocalPosition(value.as<Vector3>());
  if (name == "rotation") return object.setLocalEulerAngles(value.as<Vector3>());
  if (name == "scale") return object.setLocalScale(value.as<Vector3>());
  if (name == "active") return object.setActive(value.boolean());
  if (name == "layer") return object.setLayer(value.as<int>());
  if (name == "children") return applyChildren(object, value);
  // The first letter decides: "Lamp" is taken as a component, "lamp" fails as an unknown key. The
  // cast is needed because isupper is undefined for negative char values.
  if (!name.empty() && std::isupper(static_cast<unsigned char>(name.front())) != 0)
    return applyComponent(object, key, value);
  key.fail("unknown key \"" + name +
           "\"; an object has use, with, position, rotation, scale, active, layer, children and components");
}

}  // namespace

void buildObject(SceneObject& object, const Layers& layers) {
  // If the first map sets layer 3 and a scale, and the next sets layer 5, the object ends with
  // layer 5 and that scale.
  for (const ContentValue& map : layers.maps()) {
    for (const ContentEntry& entry : map.entries()) {
      map.scope().load.attempt([&] { applyEntry(object, entry.key, entry.value); });
    }
  }
}

}  // namespace brisk
