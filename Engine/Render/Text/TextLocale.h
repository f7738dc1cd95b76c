#pragma once

#include <string>
#include <string_view>

namespace brisk {

/// The language that texts are set in. Japanese, Korean and the two kinds of Chinese share characters and write them
/// differently, so the game names the language whenever the player changes it. Every label follows.
class TextLocale {
 public:
  /// A tag such as "en", "ja", "ko", "zh-CN" or "zh-TW".
  static void setLanguage(std::string_view tag);
  static const std::string& language();
  /// Changes whenever the language does.
  static unsigned revision();
};

}  // namespace brisk
