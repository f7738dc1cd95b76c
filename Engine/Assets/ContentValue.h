#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Assets/ContentError.h"

namespace brisk {

struct ContentNode;
struct ContentScope;
struct ContentEntry;
struct ValueType;

template <class T>
const ValueType& valueTypeOf();

/// A piece of a content file while it is being loaded, with template parameters already put in. Asking it for what it
/// is not throws a located `ContentError`. Do not keep one beyond the load.
class ContentValue {
 public:
  ContentValue(const ContentNode& node, const ContentScope& scope);

  bool isScalar() const;
  bool isList() const;
  bool isMap() const;
  /// True for `word` written without quotes.
  bool isWord(std::string_view word) const;
  bool isNone() const { return isWord("none"); }

  const std::string& text() const;
  bool boolean() const;
  /// Finite, and within the range of a float.
  double number() const;
  std::int64_t integer(std::int64_t min, std::int64_t max) const;
  /// The position of this value among `names`.
  std::size_t choice(std::span<const std::string_view> names) const;

  std::vector<ContentValue> items() const;
  /// The items of a list that must have exactly `count`.
  std::vector<ContentValue> items(std::size_t count) const;
  std::vector<ContentEntry> entries() const;
  std::optional<ContentValue> find(std::string_view key) const;

  /// Loads over what `target` holds: a record keeps the fields that are not mentioned. Needs AuthoredValue.h.
  template <class T>
  void loadInto(T& target) const {
    loadInto(&target, valueTypeOf<T>());
  }
  void loadInto(void* target, const ValueType& type) const;

  template <class T>
  T as() const {
    T value{};
    loadInto(value);
    return value;
  }

  ContentLocation location() const;
  [[noreturn]] void fail(std::string_view what) const;
  const ContentNode& node() const { return *_node; }
  const ContentScope& scope() const { return *_scope; }

 private:
  [[noreturn]] void failExpecting(std::string_view expected) const;

  const ContentNode* _node;
  const ContentScope* _scope;
};

struct ContentEntry {
  ContentValue key;
  ContentValue value;
};

}  // namespace brisk
