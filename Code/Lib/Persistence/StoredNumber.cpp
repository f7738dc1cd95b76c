#include "Code/Lib/Persistence/StoredNumber.h"

#include <limits>

#include "Code/Lib/Functional/Exts/Strings.h"
#include "Engine/Prefs/PreferenceStore.h"

namespace brisk {

Option<std::int64_t> storedLong(std::string_view text) {
  if (Option<std::int64_t> digits = Exts::parseLong(text); digits.isSome()) return digits;
  constexpr double longsEnd = 0x1p63;
  const std::optional<double> number = realNumberIn(text);
  const bool isLong = number && *number >= -longsEnd && *number < longsEnd;
  return Some::opt(isLong, isLong ? static_cast<std::int64_t>(*number) : 0);
}

Option<int> storedInt(std::string_view text) {
  using Ints = std::numeric_limits<int>;
  const Option<std::int64_t> number = storedLong(text);
  const std::int64_t whole = number.getOrElse(0);
  const bool isInt = number.isSome() && whole >= Ints::min() && whole <= Ints::max();
  return Some::opt(isInt, static_cast<int>(isInt ? whole : 0));
}

}  // namespace brisk
