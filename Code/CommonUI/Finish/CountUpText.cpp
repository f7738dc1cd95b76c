/*
 * Counts a label's amount up over `_seconds`, then puts back the exact original text and invokes
 * the end actions.
 */
#include "Code/CommonUI/Finish/CountUpText.h"

#include <charconv>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Format.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, CountUpText);

void CountUpText::onStarted() {
  if (_label->text().starts_with('+')) startRoutine(countUp(_label->text()));
}

Routine CountUpText::countUp(std::string finalText) {
  float amount = 0;
  // `from_chars` accepts no leading plus, hence the offset of one. "+1.2K" gives 1.2, and the
  // rest, "K", becomes the unit.
  const auto number = std::from_chars(finalText.data() + 1, finalText.data() + finalText.size(), amount);
  if (number.ec != std::errc()) co_return;

  const std::string unit(number.ptr);
  const char* const pattern = unit.empty() ? "+{0:0}" : "+{0:0.0}{1}";
  float elapsed = 0;
  while (elapsed < _seconds) {
    // Eases out: at half the time `left` is 0.5, so "+640" already shows 640 * 0.75 = 480.
    const float left = 1 - elapsed / _seconds;
    _label->setText(format(pattern, amount * (1 - left * left), unit));
    co_await Wait::nextFrame();
    elapsed += Clock::deltaTime();
  }
  _label->setText(finalText);
  _onCounted.invoke();
}

}  // namespace brisk
