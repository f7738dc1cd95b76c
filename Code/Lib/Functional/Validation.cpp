/*
 * Turns what content finds wrong with itself into failures of the content check. Single values
 * arrive through `ICustomValidation::check`, while `endCallbacks` walks a whole set of objects and
 * calls those that implement the callback interface. Both end in `report`.
 */
#include "Code/Lib/Functional/Validation.h"

#include <algorithm>
#include <span>

#include "Code/Lib/Functional/Containers/KV.h"
#include "Code/Lib/Functional/Exts/Collections.h"
#include "Engine/Assets/ContentCheck.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

namespace {

void report(const Findings& findings, ContentCheck& check, Handle<EngineObject> author = {}) {
  for (const Error& finding : findings) {
    // The finding's own context wins over `author`; with neither, the failure is raised without a
    // place.
    if (const auto place = finding.context() ? finding.context() : author) {
      check.failAt(place, finding.asString());
    } else {
      check.fail(finding.asString());
    }
  }
}

IValidationEndCallback::SpawnableObjects templateRootsAmong(std::span<const Handle<EngineObject>> objects) {
  return Exts::collectToDictionary(objects, [](Handle<EngineObject> object) {
    const auto sceneObject = object.as<SceneObject>();
    // Only a scene object without a parent counts as a root; the rest answer an empty option.
    return Some::opt(sceneObject && !sceneObject->parent(), KV::a(KV::a(object->name(), object->name()), object));
  });
}

const ContentAudit endCallbacks([](std::span<const Handle<EngineObject>> objects, ContentCheck& check) {
  // Both collections are built once, before the loop, and shared by all callbacks.
  const auto all = toImmArray(objects);
  const auto spawnable = templateRootsAmong(objects);
  for (const Handle<EngineObject> object : objects) {
    if (const auto* callback = dynamic_cast<const IValidationEndCallback*>(object.get())) {
      report(callback->validationEndCallback(all, /*wasEverythingValidated=*/true, spawnable, /*requireAllKeys=*/true),
             check, object);
    }
  }
});

}  // namespace

void ICustomValidation::check(ContentCheck& check) const {
  if (check.isThorough()) report(validate(check.markers().requireAllKeys), check);
}

bool IValidationFieldsBlacklist::shouldValidate(std::string_view field) const {
  // Asked for anew on each call, since the answer may change with the record's state.
  const std::vector<std::string_view> skipped = blacklistedValidationFields();
  return std::find(skipped.begin(), skipped.end(), field) == skipped.end();
}

}  // namespace brisk
