#include "Code/Lib/Persistence/StoredNumber.h"

#include <algorithm>
#include <limits>

#include "Engine/Prefs/PreferenceStore.h"

namespace brisk {

Option<std::int64_t> storedLong(std::string_view text) {
  const std::optional<std::int64_t> number = wholeNumberIn(text);
  return Some::opt(number.has_value(), number.value_or(0));
}

Option<int> storedInt(std::string_view text) {
  using Ints = std::numeric_limits<int>;
  return storedLong(text).map(
      [](std::int64_t number) { return static_cast<int>(std::clamp<std::int64_t>(number, Ints::min(), Ints::max())); });
}

}  // namespace brisk
