#include "Engine/Assets/ContentCheck.h"

#include <fmt/core.h>

#include <utility>

#include "Engine/Assets/ContentLoad.h"
#include "Engine/Assets/ValueType.h"

namespace brisk {
namespace {

std::vector<ContentAudit::Function>& audits() {
  static std::vector<ContentAudit::Function> all;
  return all;
}

}  // namespace

void ContentCheck::fail(std::string_view what) { _load.report(_location.describe(what)); }

void ContentCheck::failAt(Handle<EngineObject> object, std::string_view what) {
  _load.report(_load.locationOf(object).value_or(_location).describe(what));
}

void ContentCheck::failAt(ContentLocation location, std::string_view what) { _load.report(location.describe(what)); }

bool ContentCheck::isThorough() const { return _load.isThorough(); }

void ContentCheck::visit(void* value, const ValueType& type) {
  if (!type.check) return;
  const ContentLocation outer = std::exchange(_location, _load.locationOf(value, type).value_or(_location));
  try {
    type.check(value, *this);
  } catch (const ContentError& mistake) {
    _load.report(mistake.what());
  } catch (const std::exception& failure) {
    fail(failure.what());
  }
  _location = outer;
}

void ContentCheck::visitField(void* value, const Field& field) {
  const ValueType& type = *field.type;
  const auto failField = [&](std::string_view what) {
    _load.report(_load.locationOf(value, type).value_or(_location).describe(std::string(field.name).append(what)));
  };
  if (field.markers.nonEmpty && type.isEmpty && type.isEmpty(value)) failField(" must not be empty");
  if (field.markers.nonZero && type.isZero && type.isZero(value)) failField(" must not be zero");
  if (field.markers.nonNegative && type.asNumber && type.asNumber(value) < 0) failField(" must not be negative");
  if (const double most = field.markers.mostAllowed; most > 0 && type.asNumber) {
    const double number = type.asNumber(value);
    if (!(number >= 0 && number <= most)) failField(fmt::format(" must be a number from 0 to {:.0f}", most));
  }

  const std::string_view outerName = std::exchange(_fieldName, field.name);
  const Markers outerMarkers = std::exchange(_markers, field.markers);
  visit(value, type);
  _fieldName = outerName;
  _markers = outerMarkers;
}

void ContentCheck::visitObject(EngineObject& object, const ValueType& type) {
  _owner = &object;
  _location = _load.locationOf(_owner).value_or(_location);
  visit(dynamic_cast<void*>(&object), type);
}

ContentAudit::ContentAudit(Function function) { audits().push_back(function); }

void ContentAudit::runAll(std::span<const Handle<EngineObject>> objects, ContentCheck& check) {
  for (const Function audit : audits()) {
    try {
      audit(objects, check);
    } catch (const std::exception& failure) {
      check.fail(failure.what());
    }
  }
}

}  // namespace brisk
