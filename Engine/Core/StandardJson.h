#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace brisk {

/// A JSON value as other programs read and write it. An object keeps the order of its members.
class StandardJson {
 public:
  using Array = std::vector<StandardJson>;
  using Object = std::vector<std::pair<std::string, StandardJson>>;

  /// Deeper text is refused, so that no input can overflow the stack.
  static constexpr int maxDepth = 128;

  /// Null.
  StandardJson();
  StandardJson(bool flag);
  StandardJson(std::integral auto number) : _value(static_cast<int64_t>(number)) {}
  /// Keeps the float's shortest digits: 0.1f is written as 0.1.
  StandardJson(float number);
  StandardJson(double number);
  StandardJson(const char* text);
  StandardJson(std::string_view text);
  StandardJson(std::string text);
  StandardJson(Array items);
  StandardJson(Object members);

  /// Nothing when `text` is not JSON; `problem`, if given, then says why.
  static std::optional<StandardJson> parse(std::string_view text, std::string* problem = nullptr);
  /// On one line. Bytes that are not UTF-8 become U+FFFD, and numbers that are not finite become null.
  std::string toString() const;

  /// Each answers nothing, or null, for a value of another kind.
  std::optional<bool> asBool() const;
  std::optional<int64_t> asInteger() const;
  /// Integers too.
  std::optional<double> asNumber() const;
  const std::string* asString() const;
  const Array* asArray() const;
  const Object* asObject() const;
  const StandardJson* find(std::string_view member) const;

  bool operator==(const StandardJson& other) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> _value;
};

}  // namespace brisk
