/*
 * Unfolds the "use" chain of a definition or part into a flat list of maps, with what is used
 * ahead of what uses it. addDefinition opens a scope and binds the parameters, then addMap goes
 * into the used definition through addDefinition again before it appends its own map. Each map
 * carries the scope that its values are read in, so parameters of one layer stay apart from those
 * of the next.
 */
#include "Engine/Assets/Layers.h"

#include <algorithm>

#include "Engine/Assets/ContentLoad.h"

namespace brisk {
namespace {

/// The keys and values of `params`, as written: a default may name an earlier parameter, so it is read in turn.
std::span<const ContentNode> declaredParameters(const ContentNode& definition) {
  // Items alternate, with keys at even indexes and defaults at odd ones, so callers step by two.
  const ContentNode* declared = definition.find("params");
  if (!declared) return {};
  if (declared->shape != ContentNode::Shape::Map)
    throw ContentError(declared->location.describe("\"params\" must be a map"));
  return declared->items;
}

// A quoted "required" is an ordinary default text; the bare word makes the parameter mandatory.
bool isRequired(const ContentNode& fallback) { return !fallback.quoted && fallback.text == "required"; }

void refuseCycle(const ContentValue& used, const ContentNode& definition) {
  // Follows the users outward and compares node addresses. If A uses B and B uses A, the second
  // "use" is read in B's scope, whose user is A's scope, so A's node is met again.
  for (const ContentScope* scope = &used.scope(); scope; scope = scope->user) {
    if (scope->definition == &definition) used.fail("\"" + used.text() + "\" uses itself");
  }
}

}  // namespace

Layers Layers::ofDefinition(const ContentValue& definition, SceneObject* root) {
  Layers layers(root);
  // No arguments are passed, so a definition with a required parameter fails here.
  layers.addDefinition(definition.node(), definition, std::nullopt);
  return layers;
}

Layers Layers::ofPart(const ContentValue& part, SceneObject* object) {
  for (const std::string_view key : {"params", "abstract"}) {
    if (const auto value = part.find(key))
      value->fail("\"" + std::string(key) + "\" belongs at the top of a definition");
  }
  Layers layers(object);
  layers.addMap(part);
  return layers;
}

bool Layers::isAbstract(const ContentValue& definition) {
  const std::span<const ContentNode> declared = declaredParameters(definition.node());
  for (std::size_t i = 1; i < declared.size(); i += 2) {
    if (isRequired(declared[i])) return true;
  }
  const auto flag = definition.find("abstract");
  return flag && flag->boolean();
}

bool Layers::isLayeringKey(std::string_view key) {
  return key == "use" || key == "with" || key == "params" || key == "abstract";
}

std::optional<ContentValue> Layers::last(std::string_view key) const {
  for (auto map = _maps.rbegin(); map != _maps.rend(); ++map) {
    if (const auto value = map->find(key)) return value;
  }
  return std::nullopt;
}

void Layers::addDefinition(const ContentNode& definition, const ContentValue& user,
                           std::optional<ContentValue> arguments) {
  ContentScope& scope = user.scope().load.newScope(_object);
  scope.definition = &definition;
  scope.user = &user.scope();

  const std::span<const ContentNode> declared = declaredParameters(definition);
  // Declaration order matters: a default is bound to the new scope, where the parameters before it
  // are already listed. A given argument is stored as it is.
  for (std::size_t i = 0; i < declared.size(); i += 2) {
    const std::string& name = declared[i].text;
    const auto given = arguments ? arguments->find(name) : std::nullopt;
    if (!given && isRequired(declared[i + 1])) user.fail("the parameter \"" + name + "\" must be given in \"with\"");
    scope.parameters.push_back({name, given ? *given : ContentValue(declared[i + 1], scope)});
  }
  for (const ContentEntry& argument : arguments ? arguments->entries() : std::vector<ContentEntry>{}) {
    const auto isIt = [&](const auto& parameter) { return parameter.name == argument.key.text(); };
    if (std::none_of(scope.parameters.begin(), scope.parameters.end(), isIt)) {
      argument.key.fail("\"" + user.text() + "\" has no parameter \"" + argument.key.text() + "\"");
    }
  }
  addMap({definition, scope});
}

void Layers::addMap(const ContentValue& map) {
  const ContentLoad::Nesting nesting(map);
  const auto used = map.find("use");
  const auto arguments = map.find("with");
  if (arguments && !used) arguments->fail("\"with\" needs a \"use\"");
  if (used && !used->isNone()) {
    const auto definition = map.scope().load.files().find(used->text());
    if (!definition || !definition->yaml) {
      used->fail("there is no definition called \"" + used->text() + "\"" +
                 map.scope().load.files().adviceOn(used->text()));
    }
    refuseCycle(*used, *definition->yaml);
    addDefinition(*definition->yaml, *used, arguments);
  }
  // Appended after the recursion: if A uses B and B uses C, the list is C, B, A, and a search from
  // the back meets A's value first.
  _maps.push_back(map);
}

}  // namespace brisk
