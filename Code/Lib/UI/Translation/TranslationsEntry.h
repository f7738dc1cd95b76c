#pragma once

#include <string>

#include "Code/Lib/Persistence/SerializedDictionary.h"
#include "Code/Lib/Reactive/IRxVal.h"
#include "Code/Lib/UI/Translation/Language.h"

namespace brisk {

/// One text in every language, which needs no installed `Translations`. In content it is a key of the language files,
/// or the texts themselves: `{English: Hat, German: Hut}`.
class TranslationsEntry {
 public:
  TranslationsEntry() = default;
  explicit TranslationsEntry(const ReadOnlyDict<Language, std::string>& texts) : _entries(texts) {}
  static TranslationsEntry inLanguageFiles(std::string key);

  Option<std::string> getOpt(Language language) const;
  /// A missing text reads as "???_German".
  std::string get(Language language) const;
  /// In the chosen language.
  std::string get_() const;
  IRxVal<Option<std::string>> getRxOpt() const;
  /// A missing text reads as "???".
  IRxVal<std::string> getRx() const;
  /// The English text, if there is one.
  std::string toString() const;

  // For tools

  /// Puts the `translationPrompt` on the clipboard, and takes `englishValue` as the English text.
  void copyGptScript(const std::string& englishValue, const std::string& description);
  /// Takes the texts of the answer on the clipboard; logs why not.
  void pasteGptJson();

 private:
  void loadShorthand(const ContentValue& content);
  bool loadExtraKey(const ContentValue& key, const ContentValue& value);
  void check(ContentCheck& check) const;

  SerializedDictionary<Language, std::string> _entries;
  /// Where the language files have the texts that `_entries` has not.
  std::string _key;
  AUTHORED_FIELDS(_entries, _key);
};

}  // namespace brisk
