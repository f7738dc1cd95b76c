/*
 * Converts a loop setting to text for people and from the short form that content may use: a list
 * such as `[3, YoYo]`, or one name.
 */
#include "Code/Lib/Vornet/TweenLoop.h"

#include "Engine/Assets/AuthoredValue.h"
#include "Engine/Core/Format.h"

namespace brisk {

std::string TweenLoop::toString() const {
  return format("Loop({0} x {1})", enumName(_mode), isForever() ? "forever" : std::to_string(_times));
}

void TweenLoop::loadShorthand(const ContentValue& content) {
  if (content.isList()) {
    const std::vector<ContentValue> items = content.items(2);
    *this = {items[0].as<std::uint32_t>(), items[1].as<Mode>()};
    return;
  }
  constexpr std::string_view names[] = {"single", "singleYoYo", "forever", "foreverYoYo"};
  // Runs parallel to `names`: the chosen index picks the loop here, so both must keep one order.
  constexpr TweenLoop loops[] = {single(), singleYoYo(), forever(), foreverYoYo()};
  *this = loops[content.choice(names)];
}

}  // namespace brisk
