#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Code/Lib/Functional/Exts/Sequences.h"

namespace brisk::Exts {

/// Greys out a tool's controls for as long as it lives. It never enables them inside a scope that has disabled them.
class GUIEnabledScope {
 public:
  explicit GUIEnabledScope(bool enabled) : _prev(std::exchange(_controlsEnabled, enabled && _controlsEnabled)) {}
  ~GUIEnabledScope() { _controlsEnabled = _prev; }
  GUIEnabledScope(const GUIEnabledScope&) = delete;
  GUIEnabledScope& operator=(const GUIEnabledScope&) = delete;

  static bool controlsEnabled() { return _controlsEnabled; }

 private:
  static inline bool _controlsEnabled = true;
  bool _prev;
};

/// One choice that a tool offers for a field.
template <class Value>
struct DropdownEntry {
  std::string text;
  Value value;

  bool operator==(const DropdownEntry&) const = default;
};

template <class Range, class Extract, class ToName>
auto toInspectorDropdownList(const Range& items, Extract extract, ToName toName) {
  using Value = std::decay_t<std::invoke_result_t<Extract&, const ElementOf<const Range>&>>;
  std::vector<DropdownEntry<Value>> entries;
  for (const auto& item : items)
    entries.push_back({std::string(std::invoke(toName, item)), std::invoke(extract, item)});
  return entries;
}

/// Each item is its own value and, without `toName`, its own text.
template <class Range, class ToName = std::identity>
auto toInspectorDropdownList(const Range& items, ToName toName = {}) {
  return toInspectorDropdownList(items, std::identity(), toName);
}

}  // namespace brisk::Exts
