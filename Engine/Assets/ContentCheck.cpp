/*
 * Walks loaded objects and reports what breaks the rules of their fields. The walk starts at an
 * object, goes through its type's check function to each field, and from there into nested values.
 * The current location, field name, markers and record are shared state that nested visits replace
 * and then put back, so that a report names the innermost known place. Mistakes go to the load and
 * exceptions from checks become reports, which lets one pass find many. Audits run over a whole
 * set of objects in the same way.
 */
#include "Engine/Assets/ContentCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/ContentLoad.h"
#include "Engine/Assets/Kind.h"
#include "Engine/Assets/ValueType.h"

namespace brisk {
namespace {

// Built on first use, so an audit registered during static initialisation in another source file
// finds the list ready.
std::vector<ContentAudit::Function>& audits() {
  static std::vector<ContentAudit::Function> all;
  return all;
}

/// As short as it reads back: as the float that content gives most numbers, when it is one, so that 1e38 is not
/// written as 9.999999680285692e+37.
std::string numberText(double number) {
  // The range test comes first because converting a double beyond float's range is undefined.
  // 1e300 therefore stays a double, and so does the double 0.1, which no float equals.
  const bool isFloat = std::abs(number) <= std::numeric_limits<float>::max() && static_cast<float>(number) == number;
  return isFloat ? fmt::format("{}", static_cast<float>(number)) : fmt::format("{}", number);
}

// Words the bounds that `misfit` tests, and must change along with it. A most of 10, a least of
// 0.5 and the unit "m" give "0.5 to 10 m"; with either sign allowed it is "-10 to 10 m". The last
// line is left for markers that ask only for nonzero.
std::string allowedBy(const Markers& markers) {
  const std::string unit = *markers.unit ? std::string(" ") + markers.unit : std::string();
  if (markers.mostAllowed > 0 && markers.eitherSign) {
    return numberText(-markers.mostAllowed) + " to " + numberText(markers.mostAllowed) + unit;
  }
  if (markers.mostAllowed > 0) {
    const std::string least = markers.leastAllowed > 0 ? numberText(markers.leastAllowed)
                              : markers.nonZero        ? "above 0"
                                                       : "0";
    return least + " to " + numberText(markers.mostAllowed) + unit;
  }
  if (markers.nonNegative) return markers.nonZero ? "above 0" : "0 or more";
  return "anything but 0";
}

/// What is wrong with `number` under the bounds of `markers`; empty when it fits them.
std::string misfit(double number, const Markers& markers) {
  const bool isQuantity = markers.mostAllowed > 0;
  // Must precede the comparisons: NaN compares false with every bound and would pass them all.
  if (isQuantity && !std::isfinite(number)) return numberText(number) + " is no finite number";
  if (isQuantity && number > markers.mostAllowed) return numberText(number) + " is too large";
  // A quantity of either sign is settled here: with a most of 10, -12 is too far below 0 and -3
  // fits. The tests below are for quantities that start at 0 and for plain numbers.
  if (isQuantity && markers.eitherSign) {
    return number < -markers.mostAllowed ? numberText(number) + " is too far below 0" : std::string();
  }
  if ((isQuantity || markers.nonNegative) && number < 0) return numberText(number) + " is negative";
  // Comes before the test for the least value, so that 0 is told apart from a number that is
  // merely too small.
  if (number == 0 && (markers.nonZero || markers.leastAllowed > 0)) return "must not be 0";
  // In floats, as content gives most numbers: 0.02 read into a float lies just below the double 0.02.
  if (markers.leastAllowed > 0 && static_cast<float>(number) < static_cast<float>(markers.leastAllowed)) {
    return numberText(number) + " is too small";
  }
  return {};
}

/// The authored fields of a component or asset that content made; their offsets count from its most derived address.
std::span<const Field> fieldsOf(const EngineObject& record) {
  // Whatever is no component is looked up as an asset by its dynamic type. An unknown kind, or one
  // without fields, gives an empty span, and looking up a name in it then throws.
  const auto* component = dynamic_cast<const Component*>(&record);
  const Kind* kind = component ? Kind::of(*component) : Kind::of(typeid(Asset), typeid(record));
  return kind && kind->value->fields ? kind->value->fields(dynamic_cast<const void*>(&record))
                                     : std::span<const Field>();
}

const Field& fieldNamed(std::span<const Field> fields, std::string_view name) {
  const auto found = std::find_if(fields.begin(), fields.end(), [&](const Field& each) { return each.name == name; });
  // The name comes from the calling code, not from content, hence a logic error. Thrown inside a
  // visited check, it still ends up as a report.
  if (found == fields.end()) throw std::logic_error(fmt::format("there is no authored field {} here", name));
  return *found;
}

}  // namespace

void ContentCheck::fail(std::string_view what) { _load.report(_location.describe(what)); }

void ContentCheck::failAt(Handle<EngineObject> object, std::string_view what) {
  // An object whose location is unknown is reported at the place being checked.
  _load.report(_load.locationOf(object).value_or(_location).describe(what));
}

void ContentCheck::failAt(ContentLocation location, std::string_view what) { _load.report(location.describe(what)); }

bool ContentCheck::isThorough() const { return _load.isThorough(); }

void ContentCheck::visit(void* value, const ValueType& type) {
  if (!type.check) return;
  // A value without a location of its own keeps the enclosing one, so its mistakes still point at
  // the nearest known place.
  const ContentLocation outer = std::exchange(_location, _load.locationOf(value, type).value_or(_location));
  try {
    type.check(value, *this);
  } catch (const ContentError& mistake) {
    // Passed on as it stands, whereas the message of any other exception gets the current location
    // added below.
    _load.report(mistake.what());
  } catch (const std::exception& failure) {
    fail(failure.what());
  }
  // Reached after a failed check too, since both handlers swallow the exception; the next sibling
  // starts from the right place.
  _location = outer;
}

void ContentCheck::failField(std::string_view name, std::string_view what, std::string_view allowed) {
  // Names a field of the innermost record entered through `InRecord`, so this form belongs inside
  // a record's own check.
  failFieldOf(_record, _recordFields, name, what, allowed);
}

void ContentCheck::failField(const EngineObject& record, std::string_view name, std::string_view what,
                             std::string_view allowed) {
  failFieldOf(dynamic_cast<const void*>(&record), fieldsOf(record), name, what, allowed);
}

void ContentCheck::failFieldOf(const void* record, std::span<const Field> fields, std::string_view name,
                               std::string_view what, std::string_view allowed) {
  const Field& field = fieldNamed(fields, name);
  // Points at the field's own value where its location is known, else at the current place.
  _load.report(_load.locationOf(field.in(record), *field.type).value_or(_location).describeField(name, what, allowed));
}

void ContentCheck::requireWithin(const EngineObject& record, std::string_view name, const Markers& bound) {
  requireWithinOf(dynamic_cast<const void*>(&record), fieldsOf(record), name, bound);
}

void ContentCheck::requireWithin(std::string_view name, const Markers& bound) {
  requireWithinOf(_record, _recordFields, name, bound);
}

void ContentCheck::requireWithinOf(const void* address, std::span<const Field> fields, std::string_view name,
                                   const Markers& bound) {
  const Field& field = fieldNamed(fields, name);
  // Bounds make sense only for types with a numeric reading, so asking for them on another field
  // is a mistake in the calling code.
  if (!field.type->asNumber) throw std::logic_error(fmt::format("the field {} holds no number", name));
  // The bound is the caller's and need not match the field's own markers, which allows limits that
  // depend on other fields.
  if (const std::string wrong = misfit(field.type->asNumber(field.in(address)), bound); !wrong.empty()) {
    failFieldOf(address, fields, name, wrong, allowedBy(bound));
  }
}

// Makes a record current for as long as this object lives. The former one is kept here, so records
// nest to any depth. The span is not copied and must outlive the scope.
ContentCheck::InRecord::InRecord(ContentCheck& check, const void* record, std::span<const Field> fields)
    : _check(check),
      _outerRecord(std::exchange(check._record, record)),
      _outerFields(std::exchange(check._recordFields, fields)) {}

// As a destructor it also runs when the record's check throws, so the outer record is current
// again by the time the exception is caught.
ContentCheck::InRecord::~InRecord() {
  _check._record = _outerRecord;
  _check._recordFields = _outerFields;
}

void ContentCheck::visitField(void* value, const Field& field) {
  const ValueType& type = *field.type;
  const Markers& markers = field.markers;
  const auto failHere = [&](std::string_view what, std::string_view allowed) {
    _load.report(_load.locationOf(value, type).value_or(_location).describeField(field.name, what, allowed));
  };
  if (markers.nonEmpty && type.isEmpty && type.isEmpty(value)) failHere("must not be empty", "anything but empty");
  const bool isBounded = markers.mostAllowed > 0 || markers.nonNegative || markers.nonZero;
  // Numbers get every bound in one test and at most one report. Other types can only be tested for
  // zero, and those without such a test are passed over.
  if (isBounded && type.asNumber) {
    if (const std::string wrong = misfit(type.asNumber(value), markers); !wrong.empty()) {
      failHere(wrong, allowedBy(markers));
    }
  } else if (markers.nonZero && type.isZero && type.isZero(value)) {
    failHere("must not be zero", "anything but zero");
  }

  // Elements of a container are visited without a field of their own and so keep this name and
  // these markers. A nested record replaces them for each of its fields, which is why the old ones
  // are put back afterwards.
  const std::string_view outerName = std::exchange(_fieldName, field.name);
  const Markers outerMarkers = std::exchange(_markers, field.markers);
  visit(value, type);
  _fieldName = outerName;
  _markers = outerMarkers;
}

void ContentCheck::visitObject(EngineObject& object, const ValueType& type) {
  // Owner and location are set anew for each object and not restored, so this is an entry point
  // and not a step within another visit.
  _owner = &object;
  _location = _load.locationOf(_owner).value_or(_location);
  // The check function casts the bare address back to its type, so it needs the most derived
  // address and the `type` that belongs to it.
  visit(dynamic_cast<void*>(&object), type);
}

// Only the function is kept; the audit object itself need not live on.
ContentAudit::ContentAudit(Function function) { audits().push_back(function); }

void ContentAudit::runAll(std::span<const Handle<EngineObject>> objects, ContentCheck& check) {
  for (const Function audit : audits()) {
    // Caught separately for each audit, so one that throws is reported and the rest still run.
    try {
      audit(objects, check);
    } catch (const std::exception& failure) {
      check.fail(failure.what());
    }
  }
}

}  // namespace brisk
