#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Rect.h"

namespace brisk {

struct ButtonOnScreen {
  /// The shortest end of its path that no other visible button shares; `tap` takes it.
  std::string name;
  /// Pixels from the bottom left.
  Rect rect;
  bool enabled = true;
  /// False when something covers its centre.
  bool reachable = true;
};

/// Where a finger reaches a named object, or why it cannot.
struct TapAim {
  Vector2 position;
  /// Empty when it can.
  std::string obstacle;
  /// False for a button that refuses presses.
  bool enabled = true;
};

std::vector<std::string> textsOnScreen();
std::vector<ButtonOnScreen> buttonsOnScreen();
/// `name` is the end of a path, in whole names; "Card[2]" is the second visible button called "Card".
TapAim aimAt(std::string_view name);

/// One line of JSON: `state`, `texts` and `buttons`.
std::string describeScreen(std::string_view state);

}  // namespace brisk
