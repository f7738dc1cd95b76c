/*
 * Carries one load from the first `require` to `finish`. Each definition is entered in the library
 * and in this load's own lists before its values are read, so that references in a circle end at
 * an object that already exists. `finish` drains the queue, which may grow as readings bring in
 * more definitions, then checks, announces and audits. Mistakes gather in `_mistakes` along the
 * way, and a single one makes `finish` drop all that this load added to the library.
 */
#include "Engine/Assets/ContentLoad.h"

#include <algorithm>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/ContentCheck.h"
#include "Engine/Assets/Kind.h"
#include "Engine/Assets/References.h"
#include "Engine/Assets/TemplateBuilder.h"
#include "Engine/Assets/ValueType.h"
#include "Engine/Scene/ObjectAssembly.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

constexpr int deepestNesting = 200;
/// Far more than all the games hold. A few lines of parameters that name each other can unfold without end.
constexpr int mostPieces = 600'000;

// Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole id is the name:
// "town" stays "town", and "Maps/town" becomes "town".
std::string nameIn(const std::string& id) { return id.substr(id.rfind('/') + 1); }

void readAsset(Asset& asset, const ValueType& type, const ContentValue& map) {
  for (const ContentEntry& entry : map.entries()) {
    if (entry.key.text() == "asset" || Layers::isLayeringKey(entry.key.text())) continue;
    // Each entry is attempted by itself, so a mistake in one does not hide those in the next. The
    // `dynamic_cast` to `void*` gives the start of the whole object, which need not be the address
    // of its `Asset` part.
    map.scope().load.attempt([&] { Records::loadEntry(dynamic_cast<void*>(&asset), type, entry.key, entry.value); });
  }
}

void collect(SceneObject& object, std::vector<Handle<EngineObject>>& into) {
  into.emplace_back(&object);
  into.insert(into.end(), object.components().begin(), object.components().end());
  for (SceneObject* child : object.children()) collect(*child, into);
}

}  // namespace

ContentLoad::Nesting::Nesting(const ContentValue& at) : _load(at.scope().load) {
  // With 200 levels open the next one is refused, as is the 600,000th piece in all. From then on
  // every new `Nesting` throws the same message, so the load winds down, and `finish` folds the
  // repeats into one.
  if (!_load._runaway && (_load._nesting == deepestNesting || ++_load._pieces == mostPieces)) {
    _load._runaway = at.location();
  }
  if (_load._runaway) throw ContentError(_load._runaway->describe("this unfolds into too many pieces or levels"));
  // Counted only after the throw: a constructor that throws gets no destructor call, so the level
  // would never be given back.
  ++_load._nesting;
}

ContentLoad::ContentLoad(ContentLibrary& library, Depth depth)
    : _library(library), _depth(depth), _loadedBefore(library.loadedCount()) {}

EngineObject* ContentLoad::require(std::string_view id) {
  // This also finds what is still waiting for its values, so an id is not built a second time
  // while the library knows it.
  if (EngineObject* loaded = _library.find(id)) return loaded;
  const auto definition = files().find(id);
  if (!definition) return nullptr;
  return definition->yaml ? &defineFromYaml(std::string(id), *definition->yaml)
                          : &importFile(std::string(id), *definition);
}

EngineObject* ContentLoad::require(std::string_view id, const ContentValue& referrer) {
  // Only this overload looks for an abstract definition; what is already loaded skips the look.
  if (!_library.find(id) && isAbstract(id))
    referrer.fail("\"" + std::string(id) + "\" is abstract: it can only follow \"use\"");
  return require(id);
}

void ContentLoad::requireAll() {
  for (const std::string& fileId : files().idsIn({})) {
    // The outer attempt catches a file that cannot be read, the inner one a single definition, so
    // that the rest of its file is still loaded.
    attempt([&] {
      for (const std::string& id : files().idsDefinedBy(fileId)) {
        attempt([&] {
          if (!isAbstract(id)) require(id);
        });
      }
    });
  }
}

bool ContentLoad::isAbstract(std::string_view id) {
  const auto definition = files().find(id);
  return definition && definition->yaml && Layers::isAbstract({*definition->yaml, newScope(nullptr)});
}

EngineObject& ContentLoad::importFile(const std::string& id, const ContentFiles::Definition& file) {
  Asset* asset = nullptr;
  try {
    asset = file.importer->create(*file.path);
  } catch (const ContentError&) {
    // A `ContentError` already names its place. Anything else is given the importer's file here,
    // since `attempt` catches nothing but `ContentError`.
    throw;
  } catch (const std::exception& failure) {
    throw ContentError(file.location().describe(failure.what()));
  }
  return addAsset(*asset, *file.importer->type, id, file.location());
}

EngineObject& ContentLoad::defineFromYaml(const std::string& id, const ContentNode& yaml) {
  const ContentValue definition(yaml, newScope(nullptr));
  // The layers are taken without a root first, just to see whether they name a kind of asset. A
  // template needs its root before its layers can be taken for building.
  const Layers asAsset = Layers::ofDefinition(definition, nullptr);
  if (const auto kind = asAsset.last("asset"))
    return defineAsset(id, Kind::named(typeid(Asset), kind->text(), *kind), asAsset);

  SceneObject& root = addTemplate(id, definition.location());
  buildObject(root, Layers::ofDefinition(definition, &root));
  return root;
}

EngineObject& ContentLoad::defineInline(const ContentValue& content, const ReferenceTarget& target) {
  if (target.isAsset && !content.isMap()) {
    // The asset's own shorthand.
    const Kind& kind = Kind::named(typeid(Asset), target.typeName, content);
    Asset& asset = addAsset(*kind.createAs<Asset>(), *kind.value, {}, content.location());
    // The reading runs after this call has returned, so it holds its own copy of `content`.
    readLater(&asset, nullptr,
              [&asset, &kind, content] { content.loadInto(dynamic_cast<void*>(&asset), *kind.value); });
    return asset;
  }
  if (target.isAsset) {
    const Layers layers = Layers::ofPart(content, nullptr);
    const auto named = layers.last("asset");
    const Kind* kind =
        named ? &Kind::named(typeid(Asset), named->text(), *named) : Kind::of(typeid(Asset), target.type);
    if (!kind) content.fail("say which kind of " + std::string(target.typeName) + " this is with \"asset\"");
    return defineAsset({}, *kind, layers);
  }

  // It sees the parameters around it, but is a tree of its own.
  SceneObject& root = addTemplate({}, content.location());
  ContentScope& scope = newScope(&root);
  scope.parameters = content.scope().parameters;
  scope.user = &content.scope();
  buildObject(root, Layers::ofPart({content.node(), scope}, &root));
  return root;
}

Asset& ContentLoad::defineAsset(const std::string& id, const Kind& kind, const Layers& layers) {
  Asset& asset = addAsset(*kind.createAs<Asset>(), *kind.value, id, layers.maps().back().location());
  for (const ContentValue& map : layers.maps()) {
    // One reading for each layer, queued in order: a field that two layers set is read last from
    // the later one.
    readLater(&asset, nullptr, [&asset, &kind, map] { readAsset(asset, *kind.value, map); });
  }
  return asset;
}

Asset& ContentLoad::addAsset(Asset& asset, const ValueType& type, const std::string& id, ContentLocation location) {
  asset.setName(nameIn(id));
  // From here on the library owns the asset, so a load that fails frees it with the rest.
  _library.add(asset, id);
  _assets.push_back({&asset, &type});
  rememberLocation(&asset, location);
  return asset;
}

SceneObject& ContentLoad::addTemplate(const std::string& id, ContentLocation location) {
  SceneObject& root = ObjectAssembly::createObject(id.empty() ? "Unnamed" : nameIn(id));
  _library.add(root, id);
  _templates.push_back(&root);
  rememberLocation(&root, location);
  return root;
}

std::vector<std::string> ContentLoad::finish() {
  readQueued();
  // Ordinary mistakes do not stop the check, so one load reports as many as it can. Announcing and
  // auditing run only while there are none.
  if (!_runaway) check();
  if (_mistakes.empty()) announceLoaded();
  if (_mistakes.empty() && isThorough()) {
    ContentCheck check(*this);
    ContentAudit::runAll(newObjects(), check);
  }
  if (!_mistakes.empty()) _library.dropLoaded(_loadedBefore);

  // A mistake in a template comes up once for every use of it.
  std::sort(_mistakes.begin(), _mistakes.end());
  // `unique` removes only neighbours that are equal, so it needs the sorting before it.
  _mistakes.erase(std::unique(_mistakes.begin(), _mistakes.end()), _mistakes.end());
  return std::move(_mistakes);
}

void ContentLoad::readQueued() {
  for (; !_queue.empty(); _queue.pop_front()) {
    // A reading may queue more. Adding at the end of a deque leaves references to its elements
    // valid, so `reading` holds until the loop pops it.
    const Reading& reading = _queue.front();
    if (!reading.owner) continue;
    const std::size_t mistakesBefore = _mistakes.size();
    _carrier = reading.carrier;
    attemptFor(reading.owner, reading.read);
    // The count is compared because nested attempts swallow their errors, and nothing thrown would
    // reach this point.
    if (_mistakes.size() != mistakesBefore) _misread.push_back(reading.owner);
  }
  _carrier = nullptr;
}

void ContentLoad::check() {
  ContentCheck check(*this);
  const auto visit = [&](EngineObject& object, const ValueType& type) {
    if (std::find(_misread.begin(), _misread.end(), Handle(&object)) == _misread.end()) check.visitObject(object, type);
  };
  for (const NewAsset& each : _assets) visit(*each.asset, *each.type);
  for (const SceneObject* root : _templates) {
    for (const auto component : root->componentsInChildren<Component>(Inactive::Include)) {
      visit(*component, *Kind::of(*component)->value);
    }
  }
}

void ContentLoad::announceLoaded() {
  // Backwards, so that an asset usually hears of it after those that it brought in.
  for (auto each = _assets.rbegin(); each != _assets.rend(); ++each) {
    attemptFor(each->asset, [asset = each->asset] { asset->onLoaded(); });
  }
  // A mistake from an asset's `onLoaded` ends the announcing before any component hears of it.
  if (!_mistakes.empty()) return;
  for (const SceneObject* root : _templates) {
    for (const auto component : root->componentsInChildren<Component>(Inactive::Include)) {
      attemptFor(component, [component] { component->onAttached(); });
    }
  }
}

// Assets come first, in the order they were added, then each template from its root down, an
// object before its components and children.
std::vector<Handle<EngineObject>> ContentLoad::newObjects() const {
  std::vector<Handle<EngineObject>> objects;
  objects.reserve(_assets.size());
  for (const NewAsset& each : _assets) objects.emplace_back(each.asset);
  for (SceneObject* root : _templates) collect(*root, objects);
  return objects;
}

void ContentLoad::attempt(const std::function<void()>& step) {
  try {
    step();
  } catch (const ContentError& mistake) {
    report(mistake.what());
  }
}

void ContentLoad::attemptFor(Handle<EngineObject> object, const std::function<void()>& step) {
  try {
    // `attempt` takes a `ContentError` with the place it names; only other exceptions reach the
    // handler below and get the place of `object`.
    attempt(step);
  } catch (const std::exception& failure) {
    report(locationOf(object).value_or(ContentLocation{}).describe(failure.what()));
  }
}

// A deque does not move its elements when it grows at the end, so references and `user` pointers
// to scopes stay valid as long as this load.
ContentScope& ContentLoad::newScope(SceneObject* root) { return _scopes.emplace_back(ContentScope{*this, root}); }

void ContentLoad::readLater(Handle<EngineObject> owner, SceneObject* carrier, std::function<void()> read) {
  _queue.push_back({owner, carrier, std::move(read)});
}

void ContentLoad::rememberLocation(const void* value, const ValueType& type, ContentLocation location) {
  // The address alone is not enough: a record and its first field can share one and differ only in
  // type. A later layer that writes the value again replaces the place.
  _valueLocations.insert_or_assign({value, &type}, location);
}

void ContentLoad::rememberLocation(Handle<EngineObject> object, ContentLocation location) {
  _objectLocations.insert_or_assign(object, location);
}

std::optional<ContentLocation> ContentLoad::locationOf(const void* value, const ValueType& type) const {
  const auto found = _valueLocations.find({value, &type});
  return found == _valueLocations.end() ? std::nullopt : std::optional(found->second);
}

std::optional<ContentLocation> ContentLoad::locationOf(Handle<EngineObject> object) const {
  const auto found = _objectLocations.find(object);
  return found == _objectLocations.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace brisk
