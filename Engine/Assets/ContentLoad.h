#pragma once

// Loading has three steps. `require` builds a definition's shape at once: the asset, or the template's objects and
// components. Their values wait in a queue, so that by the time a field is read, whatever it refers to exists, even
// if that refers back. When the queue is empty, everything is checked, and only then told that it has been loaded.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/ContentLibrary.h"
#include "Engine/Assets/ContentScope.h"

namespace brisk {

class Asset;
class Layers;
struct Kind;
struct ReferenceTarget;

/// One load: some definitions and all that they refer to. It succeeds or is dropped as a whole.
class ContentLoad {
 public:
  enum class Depth { Quick, Thorough };

  /// Guards the stack and the memory against content that unfolds without end.
  class Nesting {
   public:
    explicit Nesting(const ContentValue& at);
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --_load._nesting; }

   private:
    ContentLoad& _load;
  };

  ContentLoad(ContentLibrary& library, Depth depth);

  /// Null when there is no such id.
  EngineObject* require(std::string_view id);
  EngineObject* require(std::string_view id, const ContentValue& referrer);
  void requireAll();
  /// A template or asset that is written in the place of a reference to it.
  EngineObject& defineInline(const ContentValue& content, const ReferenceTarget& target);
  /// Returns the mistakes, sorted.
  std::vector<std::string> finish();

  /// Runs a step whose `ContentError` is noted, so that the load goes on to find the other mistakes.
  void attempt(const std::function<void()>& step);
  void report(std::string mistake) { _mistakes.push_back(std::move(mistake)); }
  bool isThorough() const { return _depth == Depth::Thorough; }

  // For the builders and for references

  ContentFiles& files() const { return _library.files; }
  ContentScope& newScope(SceneObject* root);
  /// Queues the reading of a component's or asset's values. `carrier` is the component's scene object.
  void readLater(Handle<EngineObject> owner, SceneObject* carrier, std::function<void()> read);
  SceneObject* carrier() const { return _carrier; }

  void rememberLocation(const void* value, const ValueType& type, ContentLocation location);
  void rememberLocation(Handle<EngineObject> object, ContentLocation location);
  std::optional<ContentLocation> locationOf(const void* value, const ValueType& type) const;
  std::optional<ContentLocation> locationOf(Handle<EngineObject> object) const;

 private:
  struct Reading {
    Handle<EngineObject> owner;
    SceneObject* carrier;
    std::function<void()> read;
  };

  struct NewAsset {
    Asset* asset;
    const ValueType* type;
  };

  bool isAbstract(std::string_view id);
  EngineObject& importFile(const std::string& id, const ContentFiles::Definition& file);
  EngineObject& defineFromYaml(const std::string& id, const ContentNode& yaml);
  Asset& defineAsset(const std::string& id, const Kind& kind, const Layers& layers);
  Asset& addAsset(Asset& asset, const ValueType& type, const std::string& id, ContentLocation location);
  SceneObject& addTemplate(const std::string& id, ContentLocation location);
  /// For a step that runs an authored type's own code: whatever that throws is a mistake where `object` was written.
  void attemptFor(Handle<EngineObject> object, const std::function<void()>& step);
  void readQueued();
  void check();
  void announceLoaded();
  std::vector<Handle<EngineObject>> newObjects() const;

  ContentLibrary& _library;
  Depth _depth;
  std::size_t _loadedBefore;
  int _nesting = 0;
  int _pieces = 0;
  /// Where the load was given up for its size.
  std::optional<ContentLocation> _runaway;
  SceneObject* _carrier = nullptr;
  std::deque<ContentScope> _scopes;
  std::deque<Reading> _queue;
  std::vector<NewAsset> _assets;
  std::vector<SceneObject*> _templates;
  /// Those whose values could not all be read: checking them would only repeat the mistake.
  std::vector<Handle<EngineObject>> _misread;
  std::map<std::pair<const void*, const ValueType*>, ContentLocation> _valueLocations;
  std::unordered_map<Handle<EngineObject>, ContentLocation> _objectLocations;
  std::vector<std::string> _mistakes;
};

}  // namespace brisk
