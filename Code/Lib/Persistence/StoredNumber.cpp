/*
 * Turns the result of `wholeNumberIn` into an `Option` through one template for both widths.
 */
#include "Code/Lib/Persistence/StoredNumber.h"

#include "Engine/Prefs/PreferenceStore.h"

namespace brisk {
namespace {

template <class Whole>
Option<Whole> storedWhole(std::string_view text) {
  const std::optional<Whole> number = wholeNumberIn<Whole>(text);
  // The 0 is only filler beside a false flag, so a stored "0" still differs from no number.
  return Some::opt(number.has_value(), number.value_or(0));
}

}  // namespace

Option<std::int64_t> storedLong(std::string_view text) { return storedWhole<std::int64_t>(text); }

Option<int> storedInt(std::string_view text) { return storedWhole<int>(text); }

}  // namespace brisk
