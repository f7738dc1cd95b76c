/*
 * Guards numeric remote values with ranges authored as content; without that content, or for an
 * unlisted key, any number passes.
 */
#include "Code/Services/RemoteValueRanges.h"

#include "Engine/Assets/Content.h"
#include "Engine/Assets/ContentCheck.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"

namespace brisk {

REGISTER_KIND(Asset, RemoteValueRanges);

Option<std::string> RemoteValueRanges::refusal(const std::string& key, double number) {
  if (!Content::contains(contentId)) return None;
  for (const Range& range : Content::load<RemoteValueRanges>(contentId)->_ranges) {
    if (range._key != key) continue;
    // Both bounds are included: with 1 to 300, 300 passes and 301 is refused. The first range with
    // the key decides, and later duplicates are not reached.
    if (number >= range._min && number <= range._max) return None;
    return Some::a(format("from {0} to {1}", range._min, range._max));
  }
  return None;
}

void RemoteValueRanges::check(ContentCheck& check) const {
  for (const Range& range : _ranges) {
    check.require(range._min <= range._max, format("the range of `{0}` ends before it begins", range._key));
  }
}

}  // namespace brisk
