#pragma once

// An authored type lists its fields once, and that list drives loading, copying, checking and error messages:
//
//     class Lamp : public Component {                        // Lamp.h
//       Handle<Light> _light;                                //   a handle or `AnyKind` must be set...
//       Handle<SoundClip> _click;
//       float _seconds = 1;                                  //   absent from content: keeps this default
//       AUTHORED_FIELDS(_light, mayBeUnset(_click), nonZero(_seconds));   // ...unless marked so
//     };
//     REGISTER_KIND(Component, Lamp);                        // Lamp.cpp, with Engine/Assets/Register.h
//
// A plain record needs only the list. Any authored type may also declare, publicly or not:
//
//     void loadShorthand(const ContentValue&);               // content that is a scalar or a list instead of a map
//     bool loadExtraKey(const ContentValue& key, const ContentValue& value);   // a key that is no field
//     void check(ContentCheck&);                             // invariants, once everything referred to is loaded
//     bool shouldValidate(std::string_view field) const;     // false: no rule applies to that field
//
// A copy takes the listed fields and nothing else, so the first two must store what they read in listed fields.

namespace brisk {

class ContentCheck;
class ContentValue;
struct AuthoredAccess;

/// How a `T` is read from content, copied and checked; see AuthoredValue.h.
template <class T>
struct AuthoredValue;

/// The rules that a field's marker asks the content check for.
struct Markers {
  bool mayBeUnset = false;
  bool nonEmpty = false;
  bool nonZero = false;
  bool nonNegative = false;
  bool requireAllKeys = false;
  /// Above 0 for a `quantity`: the most it may be.
  double mostAllowed = 0;
  /// Above 0 for a `quantity` whose kind refuses what is too small to play with, such as a time between shots: the
  /// least it may be.
  double leastAllowed = 0;
  /// For a `quantity` whose kind is a change either way, such as a speed added or taken away: it lies from
  /// -`mostAllowed` to `mostAllowed`.
  bool eitherSign = false;
  /// The unit of a `quantity`, for the messages; empty for a plain number.
  const char* unit = "";
};

template <class T>
struct MarkedField {
  T& field;
  Markers markers;
};

namespace detail {
template <class T>
MarkedField<T> mark(T& field, bool Markers::*marker) {
  MarkedField<T> marked{field, {}};
  marked.markers.*marker = true;
  return marked;
}

template <class T>
MarkedField<T> mark(MarkedField<T>&& marked, bool Markers::*marker) {
  marked.markers.*marker = true;
  return marked;
}
}  // namespace detail

/// Markers nest: `nonEmpty(mayBeUnset(_slots))` is a list that has entries, which may be `none`.
template <class Field>
auto mayBeUnset(Field&& field) {
  return detail::mark(static_cast<Field&&>(field), &Markers::mayBeUnset);
}
template <class Field>
auto nonEmpty(Field&& field) {
  return detail::mark(static_cast<Field&&>(field), &Markers::nonEmpty);
}
template <class Field>
auto nonZero(Field&& field) {
  return detail::mark(static_cast<Field&&>(field), &Markers::nonZero);
}
template <class Field>
auto nonNegative(Field&& field) {
  return detail::mark(static_cast<Field&&>(field), &Markers::nonNegative);
}
/// The markers of a `quantity` of the kind `Bound`, which names its `most`, and may name a `least` above 0 and a
/// `unit`.
template <class Bound>
constexpr Markers quantityMarkers() {
  Markers markers;
  markers.mostAllowed = Bound::most;
  if constexpr (requires { Bound::least; }) markers.leastAllowed = Bound::least;
  if constexpr (requires { Bound::eitherSign; }) markers.eitherSign = Bound::eitherSign;
  if constexpr (requires { Bound::unit; }) markers.unit = Bound::unit;
  return markers;
}

/// A number that the rules count with, such as a price, an amount, a count, a weight or a duration: it must be finite
/// and lie from 0, or from `Bound::least` (or from -`Bound::most`, for a kind of `eitherSign`), to `Bound::most`. The
/// bound is a template argument, since the list of fields is also read as text, split at its commas, and a type, since
/// not every compiler takes a floating-point one. A new field is checked by naming its kind; a kind whose bound has a
/// cost in play says so, and what measured it.
template <class Bound, class T>
MarkedField<T> quantity(T& field) {
  return {field, quantityMarkers<Bound>()};
}

namespace quantities {
// The bounds of the kinds that every layer counts with; the shell adds its own, such as a currency's, in
// Code/Economy/Quantities.h. Each lies far beyond what the games use, and far below what would overflow where the rules
// add, multiply or convert it.

/// A number of things, such as the rewards of a roll or the shots of a volley.
struct Count {
  static constexpr double most = 1e6;
};
/// A time in seconds.
struct Seconds {
  static constexpr double most = 24 * 3600;
  static constexpr const char* unit = "seconds";
};
/// A time earlier or later than another, such as the start of a timeline's element against the last one's end.
struct SecondsEitherWay {
  static constexpr bool eitherSign = true;
  static constexpr double most = Seconds::most;
  static constexpr const char* unit = "seconds";
};
/// The time between two repeats of something, such as shots or dashes. Anything shorter than a frame of the target
/// rate of 60 would repeat every frame, and at a time near 0 a per-second rate divided by it runs away.
struct Interval {
  static constexpr double least = 0.02;
  static constexpr double most = Seconds::most;
  static constexpr const char* unit = "seconds";
};
/// How much faster than its own pace something plays, such as a timeline played inside another. Near 0 it never ends:
/// at the least, a timeline of a second lasts ten.
struct TimeScale {
  static constexpr double least = 0.1;
  static constexpr double most = 10;
  static constexpr const char* unit = "times its own pace";
};
}  // namespace quantities

template <class Field>
auto requireAllKeys(Field&& field) {
  return detail::mark(static_cast<Field&&>(field), &Markers::requireAllKeys);
}

}  // namespace brisk

// The list is a template so that it costs compile time only in the file that registers the type.
#define AUTHORED_FIELDS(...)                                \
  template <class FieldList>                                \
  void listFields(FieldList& fieldList) {                   \
    fieldList.add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                         \
  friend struct ::brisk::AuthoredAccess

/// The fields of `Base`, then these. A class that adds none needs no list of its own.
#define AUTHORED_FIELDS_AFTER(Base, ...)                    \
  template <class FieldList>                                \
  void listFields(FieldList& fieldList) {                   \
    fieldList.template inherit<Base>(*this);                \
    fieldList.add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                         \
  friend struct ::brisk::AuthoredAccess
