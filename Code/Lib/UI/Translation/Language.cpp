/*
 * Converts between `Language` values and language tags, and picks a language for a locale name.
 */
#include "Code/Lib/UI/Translation/Language.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brisk {
namespace {

// A tag's position is its `Language` number, so the order must follow the enum.
constexpr std::array<std::string_view, languageCount> tags{
    "af", "ar", "eu", "be", "bg", "ca", "cs", "da", "nl", "en", "et",    "fo",    "fi", "fr",
    "de", "el", "he", "is", "id", "it", "ja", "ko", "lv", "lt", "no",    "pl",    "pt", "ro",
    "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh-CN", "zh-TW", "hi", "hu"};

constexpr std::array<std::pair<std::string_view, Language>, 7> otherTags{{{"nb", Language::Norwegian},
                                                                          {"nn", Language::Norwegian},
                                                                          {"sr", Language::SerboCroatian},
                                                                          {"hr", Language::SerboCroatian},
                                                                          {"bs", Language::SerboCroatian},
                                                                          {"iw", Language::Hebrew},
                                                                          {"in", Language::Indonesian}}};

Language chineseOf(std::string_view locale) {
  const auto names = [locale](std::string_view part) { return locale.find(part) != std::string_view::npos; };
  // A script outranks a region: "zh-Hans-HK" is simplified, "zh_HK" traditional. A bare "zh" is
  // simplified.
  const bool traditional = !names("Hans") && (names("Hant") || names("TW") || names("HK") || names("MO"));
  return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
}

}  // namespace

// `at` throws `std::out_of_range` for a number beyond the table.
std::string_view tagOf(Language language) { return tags.at(static_cast<std::size_t>(language)); }

Language languageOfLocale(std::string_view locale) {
  // "pt_BR.UTF-8" becomes "pt"; a locale without a separator is kept whole.
  const std::string_view tag = locale.substr(0, locale.find_first_of("_-.@"));
  // Chinese is settled from the full locale, because the cut tag has lost the script and region,
  // and "zh" alone is not in the table.
  if (tag == "zh") return chineseOf(locale);
  for (const auto& [otherTag, language] : otherTags) {
    if (tag == otherTag) return language;
  }
  const auto* found = std::find(tags.begin(), tags.end(), tag);
  // An unknown or empty tag falls back to English.
  return found == tags.end() ? Language::English : static_cast<Language>(found - tags.begin());
}

}  // namespace brisk
