/*
 * Turns the references written in content into live objects. Text is split at the first ":" into a
 * path and a selector; the path is looked up in the definition around it, then through the load,
 * and pick narrows what was found to what the target accepts. A map in place of text defines the
 * object on the spot and goes through the same pick.
 */
#include "Engine/Assets/References.h"

#include <fmt/format.h>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/ContentCheck.h"
#include "Engine/Assets/ContentLoad.h"
#include "Engine/Assets/Kind.h"
#include "Engine/Scene/ObjectAssembly.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

/// Splits "A/B/C" into "A" and "B/C".
std::pair<std::string_view, std::string_view> splitAt(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  // Without a separator the second part must be set to empty: at + 1 would wrap to 0 and return
  // the whole text.
  return {text.substr(0, at), at == std::string_view::npos ? std::string_view{} : text.substr(at + 1)};
}

// An empty path gives the starting object itself; a missing child or a step above the topmost
// object gives null. "../Door" goes to the parent and then to its child Door.
SceneObject* walk(SceneObject* from, std::string_view path) {
  while (from && !path.empty()) {
    const auto [step, rest] = splitAt(path, '/');
    if (step == "..") {
      from = from->parent().get();
    } else if (step != ".") {
      from = from->findChild(step).get();
    }
    path = rest;
  }
  return from;
}

/// The shallowest objects under `top` that are reached by `path`, leaving out the branch that was searched before.
std::vector<SceneObject*> shallowestMatches(SceneObject& top, const SceneObject* searched, std::string_view path) {
  std::vector<SceneObject*> matches;
  // Goes down level by level and finishes the level that has the first match, so two matches at
  // one depth are both returned while deeper ones are not looked for.
  for (std::vector<SceneObject*> level{&top}; matches.empty() && !level.empty();) {
    std::vector<SceneObject*> below;
    for (SceneObject* object : level) {
      if (SceneObject* match = walk(object, path)) matches.push_back(match);
      for (SceneObject* child : object->children()) {
        if (child != searched) below.push_back(child);
      }
    }
    level = std::move(below);
  }
  return matches;
}

/// Looks under the object that carries the reference, then under each of its parents up to the definition's root.
SceneObject* findNearest(std::string_view path, SceneObject& carrier, const SceneObject& root, const ContentValue& at) {
  const SceneObject* searched = nullptr;
  // With a carrier Knob in Door in the root House, this searches Knob, then Door without Knob,
  // then House without Door. Comparing the searched object with the root ends the climb after the
  // root's own turn, so the carrier must lie within the root.
  for (SceneObject* top = &carrier; top && searched != &root; searched = top, top = top->parent().get()) {
    const std::vector<SceneObject*> matches = shallowestMatches(*top, searched, path);
    if (matches.size() > 1)
      at.fail(fmt::format("\"{}\" could be {} or {}", path, matches[0]->path(), matches[1]->path()));
    if (!matches.empty()) return matches.front();
  }
  return nullptr;
}

SceneObject* findInDefinition(std::string_view path, const ContentValue& at) {
  SceneObject* root = at.scope().root;
  if (!root) return nullptr;
  SceneObject* carrier = at.scope().load.carrier();
  if (!carrier || !carrier->isWithin(*root)) carrier = root;

  if (path.starts_with('/')) return walk(root, path.substr(1));
  if (path.starts_with('.')) return walk(carrier, path);
  return findNearest(path, *carrier, *root, at);
}

/// A selector is "Kind", "@label" or "Kind@label".
bool isSelected(const Component& component, std::string_view selector) {
  const auto [kindName, label] = splitAt(selector, '@');
  // The kind is null for a component added by code, so a selector can choose such a one by label
  // but not by kind name.
  const Kind* kind = Kind::of(component);
  return (kindName.empty() || (kind && kind->name == kindName)) &&
         (label.empty() || ObjectAssembly::labelOf(component) == label);
}

}  // namespace

EngineObject* ReferenceTarget::pick(EngineObject& found, std::string_view selector, std::string& whyNot) const {
  // With a selector, even an object that would do itself is passed over for its components.
  if (selector.empty() && accepts(&found)) return &found;
  const auto* object = dynamic_cast<SceneObject*>(&found);
  if (!object || isAsset) {
    whyNot = fmt::format("is no {}", typeName);
    return nullptr;
  }

  std::vector<Component*> candidates;
  for (Component* component : object->components()) {
    if (accepts(component) && isSelected(*component, selector)) candidates.push_back(component);
  }
  if (candidates.size() == 1) return candidates.front();
  whyNot = candidates.empty() ? fmt::format("has no such {}", typeName)
                              : fmt::format("has several of {}: choose with :Kind or :@label", typeName);
  return nullptr;
}

ObjectId References::resolve(const ContentValue& content, const ReferenceTarget& target) {
  if (content.isNone()) return {};
  if (!content.isMap()) return follow(content.text(), content, target).id();

  std::string whyNot;
  EngineObject* picked = target.pick(content.scope().load.defineInline(content, target), {}, whyNot);
  if (!picked) content.fail("what is defined here " + whyNot);
  return picked->id();
}

EngineObject& References::follow(std::string_view reference, const ContentValue& content,
                                 const ReferenceTarget& target) {
  const auto [path, selector] = splitAt(reference, ':');
  // An empty path would match the carrier itself, so it is not searched for here. An object of the
  // definition takes precedence over what the load finds by the same name.
  EngineObject* found = target.isAsset || path.empty() ? nullptr : findInDefinition(path, content);
  if (!found) found = content.scope().load.require(path, content);
  if (!found) {
    content.fail(fmt::format("there is no {} called \"{}\"{}", target.isAsset ? "asset" : "object or template", path,
                             content.scope().load.files().adviceOn(path)));
  }

  std::string whyNot;
  EngineObject* picked = target.pick(*found, selector, whyNot);
  if (!picked) content.fail(fmt::format("\"{}\" {}", reference, whyNot));
  return *picked;
}

std::vector<Component*> References::componentsAt(std::string_view reference, const ContentValue& content) {
  // This target accepts every engine object, so without a selector a scene object comes back
  // itself and its components are listed; with one, exactly one component must fit.
  EngineObject& found = follow(reference, content, referenceTargetOf<EngineObject>());
  if (auto* component = dynamic_cast<Component*>(&found)) return {component};
  if (auto* object = dynamic_cast<SceneObject*>(&found))
    return {object->components().begin(), object->components().end()};
  return {};
}

void References::checkSet(bool isSet, ContentCheck& check) {
  if (!isSet && !check.markers().mayBeUnset) check.fail(fmt::format("{} must be set", check.fieldName()));
}

}  // namespace brisk
