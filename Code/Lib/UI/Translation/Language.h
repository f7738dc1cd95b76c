#pragma once

#include <string_view>

namespace brisk {

/// The numbers are what the preference store holds, so a new language goes last.
enum class Language {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Hindi,
  Hungarian
};

inline constexpr int languageCount = static_cast<int>(Language::Hungarian) + 1;

/// Such as "de" or "zh-TW".
std::string_view tagOf(Language language);

/// The language of a locale such as "de_DE"; English for one that the game does not speak.
Language languageOfLocale(std::string_view locale);

}  // namespace brisk
