#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace brisk {

/// A value of the remote configuration: a text, which each reader takes in the form it expects.
class ConfigValue {
 public:
  explicit ConfigValue(std::string text) : _text(std::move(text)) {}

  /// These answer nothing when the text is not of that form.
  std::optional<bool> booleanValue() const;
  std::optional<int64_t> longValue() const;
  std::optional<double> doubleValue() const;
  const std::string& stringValue() const { return _text; }

  bool operator==(const ConfigValue&) const = default;

 private:
  std::string _text;
};

using ConfigValues = std::map<std::string, ConfigValue>;
/// All the values of a configuration, which never change once made: a thousand of them are costly to copy.
using SharedConfigValues = std::shared_ptr<const ConfigValues>;

}  // namespace brisk
