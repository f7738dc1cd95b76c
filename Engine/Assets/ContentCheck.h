#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Engine/Assets/ContentValue.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class ContentLoad;
struct Field;

/// Walks freshly loaded content and collects what is wrong with it. An authored type's `check` gets one.
class ContentCheck {
 public:
  explicit ContentCheck(ContentLoad& load) : _load(load) {}

  /// Reports a mistake at the place where the value being checked was written.
  void fail(std::string_view what);
  void require(bool holds, std::string_view otherwise) {
    if (!holds) fail(otherwise);
  }
  /// Reports a mistake at the place where a scene object, component or asset was written.
  void failAt(Handle<EngineObject> object, std::string_view what);
  void failAt(ContentLocation location, std::string_view what);

  /// True under `brisk-content check`, which has the time for what is too slow for every start, such as decoding files.
  bool isThorough() const;
  /// Reports a mistake in the field `name` where its value was written, as "file:line:column: name: what (allowed:
  /// allowed)": a field of the record whose own `check` runs, or of another component or asset.
  void failField(std::string_view name, std::string_view what, std::string_view allowed);
  void failField(const EngineObject& record, std::string_view name, std::string_view what, std::string_view allowed);
  /// Refuses the number in the field `name` of `record` as a `quantity<Bound>` marker would: for a bound that holds
  /// only in some uses of a type, such as a speed that only some modes move by.
  template <class Bound>
  void requireQuantity(const EngineObject& record, std::string_view name) {
    requireWithin(record, name, quantityMarkers<Bound>());
  }
  /// The same for a field of the record whose own `check` runs, such as one that only some of its settings read.
  template <class Bound>
  void requireQuantity(std::string_view name) {
    requireWithin(name, quantityMarkers<Bound>());
  }

  /// Sets the record whose own `check` runs, for `failField`; see AuthoredValue.h.
  class InRecord {
   public:
    InRecord(ContentCheck& check, const void* record, std::span<const Field> fields);
    InRecord(const InRecord&) = delete;
    InRecord& operator=(const InRecord&) = delete;
    ~InRecord();

   private:
    ContentCheck& _check;
    const void* _outerRecord;
    std::span<const Field> _outerFields;
  };

  /// The component or asset that holds the value being checked.
  Handle<EngineObject> owner() const { return _owner; }
  /// The name and markers of the innermost field around the value being checked.
  std::string_view fieldName() const { return _fieldName; }
  Markers markers() const { return _markers; }

  /// For a container's `AuthoredValue::check`: checks an element.
  template <class T>
  void visit(const T& value) {
    visit(const_cast<T*>(&value), valueTypeOf<T>());
  }
  void visit(void* value, const ValueType& type);
  void visitField(void* value, const Field& field);
  void visitObject(EngineObject& object, const ValueType& type);

 private:
  void requireWithin(const EngineObject& record, std::string_view name, const Markers& bound);
  void requireWithin(std::string_view name, const Markers& bound);
  void requireWithinOf(const void* record, std::span<const Field> fields, std::string_view name, const Markers& bound);
  void failFieldOf(const void* record, std::span<const Field> fields, std::string_view name, std::string_view what,
                   std::string_view allowed);

  ContentLoad& _load;
  const void* _record = nullptr;
  std::span<const Field> _recordFields;
  Handle<EngineObject> _owner;
  ContentLocation _location;
  std::string_view _fieldName;
  Markers _markers;
};

/// A check over the whole content, run by `brisk-content check` once every file has loaded without a mistake.
/// Define one at namespace scope. It gets every asset, and every scene object and component of every template.
class ContentAudit {
 public:
  using Function = void (*)(std::span<const Handle<EngineObject>> objects, ContentCheck& check);

  explicit ContentAudit(Function function);
  static void runAll(std::span<const Handle<EngineObject>> objects, ContentCheck& check);
};

}  // namespace brisk
