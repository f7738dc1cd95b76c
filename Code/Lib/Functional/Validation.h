#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Code/Lib/Functional/Containers/ImmArray.h"
#include "Code/Lib/Functional/ReadOnlyDict.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Handle.h"

// How authored data checks itself. Deriving publicly from one of these interfaces is all it takes for
// `brisk-content check` to call it. The field markers (`nonEmpty`, `nonZero`, `requireAllKeys`) are the engine's.

namespace brisk {

class IError {
 public:
  virtual ~IError() = default;
  virtual std::string asString() const = 0;
};

/// One finding of a check.
class Error final : public IError {
 public:
  /// `context` is the object that the finding is about; without one it is reported where the checked value stands.
  explicit Error(std::string error, Handle<EngineObject> context = {}) : _error(std::move(error)), _context(context) {}

  std::string asString() const override { return _error; }
  Handle<EngineObject> context() const { return _context; }
  std::string toString() const { return "Error: " + _error; }

 private:
  std::string _error;
  Handle<EngineObject> _context;
};

/// Empty when all is well.
using Findings = std::vector<Error>;

class ICustomValidation {
 public:
  virtual ~ICustomValidation() = default;

  /// `requireAllKeys` tells whether the field that holds this value has that marker.
  virtual Findings validate(bool requireAllKeys) const = 0;

  /// The content check's hook. It does nothing in the game. A class with a `check` of its own must call this one.
  void check(ContentCheck& check) const;

  bool operator==(const ICustomValidation&) const = default;
};

/// A component or asset with checks that need to see the whole content.
class IValidationEndCallback {
 public:
  /// The root of every template. Both parts of a key are its name; of two with one name, the later is kept.
  using SpawnableObjects = ReadOnlyDict<std::pair<std::string, std::string>, Handle<EngineObject>>;

  virtual ~IValidationEndCallback() = default;

  virtual Findings validationEndCallback(const ImmArray<Handle<EngineObject>>& allValidatedObjects,
                                         bool wasEverythingValidated, const SpawnableObjects& spawnableObjects,
                                         bool requireAllKeys) const = 0;
};

/// A record whose state leaves some of its fields unused, so that no rule applies to them.
class IValidationFieldsBlacklist {
 public:
  virtual ~IValidationFieldsBlacklist() = default;

  virtual std::vector<std::string_view> blacklistedValidationFields() const = 0;

  /// The content check's hook.
  bool shouldValidate(std::string_view field) const;

  bool operator==(const IValidationFieldsBlacklist&) const = default;
};

}  // namespace brisk
