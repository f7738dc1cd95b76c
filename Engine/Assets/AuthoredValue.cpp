/*
 * Turns content nodes into the engine's small value types: vectors, rotations, colours,
 * rectangles, curves and gradients. Most loaders read their numbers through two array helpers, one
 * strict about the count and one that also spreads a single number. Curves and gradients collect
 * keys in a local list, check their times and only then assign the result. The field collector's
 * out-of-line part also lives here, recording where a member sits within its record.
 */
#include "Engine/Assets/AuthoredValue.h"

#include <algorithm>

#include "Engine/Core/Color.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Gradient.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector2Int.h"
#include "Engine/Core/Vector3.h"

namespace brisk {
namespace {

template <std::size_t Count>
std::array<float, Count> numbers(const ContentValue& content) {
  // The array has room for exactly Count floats and the transform has no bound of its own, so the
  // count is asked for when the items are fetched.
  std::array<float, Count> values{};
  const std::vector<ContentValue> items = content.items(Count);
  std::transform(items.begin(), items.end(), values.begin(), [](const auto& item) { return float(item.number()); });
  return values;
}

template <std::size_t Count>
std::array<float, Count> numbersOrOneForAll(const ContentValue& content) {
  // A lone number goes into every slot: 2 read as a Vector3 becomes {2, 2, 2}. Anything else must
  // be a full list.
  if (!content.isScalar()) return numbers<Count>(content);
  std::array<float, Count> values{};
  values.fill(float(content.number()));
  return values;
}

template <class Key>
void requireRisingTimes(const std::vector<Key>& keys, const ContentValue& content) {
  if (keys.empty()) content.fail("expected at least one key");
  // Equal neighbouring times pass, so a value may jump: times 0, 0.5, 0.5 are in order, while 0,
  // 0.5, 0.4 are not.
  if (!std::is_sorted(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; })) {
    content.fail("the keys must be in order of time");
  }
}

}  // namespace

void FieldCollector::addField(const void* member, const ValueType& type, Markers markers) {
  // The name stays blank until `add` has collected all its members and names them together. The
  // offset is in bytes from the record given to the constructor, so the member must lie inside
  // that record.
  _fields.push_back({{}, static_cast<const char*>(member) - _record, &type, markers});
}

void AuthoredValue<Vector2>::load(Vector2& value, const ContentValue& content) {
  const auto [x, y] = numbersOrOneForAll<2>(content);
  value = {x, y};
}

void AuthoredValue<Vector2Int>::load(Vector2Int& value, const ContentValue& content) {
  const std::vector<ContentValue> items = content.items(2);
  value = {items[0].as<int>(), items[1].as<int>()};
}

void AuthoredValue<Vector3>::load(Vector3& value, const ContentValue& content) {
  const auto [x, y, z] = numbersOrOneForAll<3>(content);
  value = {x, y, z};
}

void AuthoredValue<Quaternion>::load(Quaternion& value, const ContentValue& content) {
  // No shorthand here: a single number is not spread over the three angles.
  const auto [x, y, z] = numbers<3>(content);
  value = Quaternion::euler({x, y, z});
}

void AuthoredValue<Color>::load(Color& value, const ContentValue& content) {
  if (!content.isList()) {
    const std::optional<Color> parsed = Color::parse(content.text());
    if (!parsed) content.fail("expected a colour such as \"#ff8800\", found \"" + content.text() + "\"");
    value = *parsed;
  } else if (content.items().size() == 3) {
    // Three numbers mean an opaque colour. A list of any other length is read as four.
    const auto [r, g, b] = numbers<3>(content);
    value = {r, g, b, 1};
  } else {
    const auto [r, g, b, a] = numbers<4>(content);
    value = {r, g, b, a};
  }
}

// Only fully transparent black counts as zero, and so as empty; opaque black {0, 0, 0, 1} does
// not.
bool AuthoredValue<Color>::isZero(const Color& value) { return value == Color{0, 0, 0, 0}; }

void AuthoredValue<Rect>::load(Rect& value, const ContentValue& content) {
  const auto [x, y, width, height] = numbers<4>(content);
  value = {x, y, width, height};
}

void AuthoredValue<Curve>::load(Curve& value, const ContentValue& content) {
  if (content.isScalar()) {
    value = Curve({Keyframe{0, float(content.number()), 0, 0}});
    return;
  }
  const std::vector<ContentValue> items = content.items();
  // The first key settles the form for the whole list, so keys with and without tangents cannot be
  // mixed.
  const bool hasTangents = !items.empty() && items.front().items().size() == 4;
  std::vector<Keyframe> keys;
  std::vector<Vector2> points;
  for (const ContentValue& item : items) {
    if (hasTangents) {
      const auto [time, level, inTangent, outTangent] = numbers<4>(item);
      keys.push_back({time, level, inTangent, outTangent});
    } else {
      const auto [time, level] = numbers<2>(item);
      keys.push_back({time, level, 0, 0});
      points.push_back({time, level});
    }
  }
  // In the two-number form the keys serve only this check; the curve itself is built from the
  // points.
  requireRisingTimes(keys, content);
  value = hasTangents ? Curve(std::move(keys)) : Curve::through(points);
}

void AuthoredValue<Gradient>::load(Gradient& value, const ContentValue& content) {
  const std::vector<ContentValue> items = content.isScalar() ? std::vector{content} : content.items();
  std::vector<GradientStop> stops;
  for (const ContentValue& item : items) {
    // A colour written as a list has three or four numbers, so a list of two can only be a time
    // with its colour.
    if (item.isList() && item.items().size() == 2) {
      stops.push_back({item.items()[0].as<float>(), item.items()[1].as<Color>()});
    } else {
      // The number of stops so far is this item's index: three colours land at 0/2, 1/2 and 2/2.
      // The maximum keeps a single colour from dividing 0 by 0 and puts it at 0.
      stops.push_back({float(stops.size()) / float(std::max<std::size_t>(items.size() - 1, 1)), item.as<Color>()});
    }
  }
  requireRisingTimes(stops, content);
  value = Gradient(std::move(stops));
}

}  // namespace brisk
