/*
 * Answers a text from the entry's own dictionary first and from the language files under `_key`
 * second. The reactive readers map the chosen language over this lookup. Content fills either
 * side: a bare text becomes the key, and members named after languages become own texts. For
 * tools, a prompt leaves through the clipboard and the JSON answer comes back the same way.
 */
#include "Code/Lib/UI/Translation/TranslationsEntry.h"

#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/UI/Translation/LanguageFile.h"
#include "Code/Lib/UI/Translation/MachineTranslation.h"
#include "Code/Lib/UI/Translation/TextChecks.h"
#include "Code/Lib/UI/Translation/Translations.h"
#include "Engine/Assets/ContentCheck.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Format.h"

namespace brisk {

TranslationsEntry TranslationsEntry::inLanguageFiles(std::string key) {
  TranslationsEntry entry;
  entry._key = std::move(key);
  return entry;
}

Option<std::string> TranslationsEntry::getOpt(Language language) const {
  // An empty `_key` means that there are no files to ask. With a key and only an own German text,
  // German comes from the entry and French from its file.
  return _entries.get(language).orElse([&] { return _key.empty() ? None : LanguageFile::textOf(_key, language); });
}

std::string TranslationsEntry::get(Language language) const {
  return getOpt(language).getOrElse(format("???_{0}", enumName(language)));
}

std::string TranslationsEntry::get_() const { return get(Translations::language().value()); }

IRxVal<Option<std::string>> TranslationsEntry::getRxOpt() const {
  // Captures a copy and not `this`, so the value does not depend on this entry staying alive.
  return Translations::language().map([entry = *this](Language language) { return entry.getOpt(language); });
}

IRxVal<std::string> TranslationsEntry::getRx() const {
  return getRxOpt().map([](const Option<std::string>& text) { return text.getOrElse("???"); });
}

std::string TranslationsEntry::toString() const { return getOpt(Language::English).getOrElse(""); }

void TranslationsEntry::copyGptScript(const std::string& englishValue, const std::string& description) {
  Device::setClipboard(translationPrompt(englishValue, description));
  // The prompt does not ask for English, so its text is stored here.
  _entries.addEditorOnly(Language::English, englishValue);
}

void TranslationsEntry::pasteGptJson() {
  const std::string json = Device::clipboard();
  if (json.empty()) return Log::error("Clipboard is empty, cannot paste JSON");
  // Only one of the two functions runs. Languages that the answer has no text for are not touched,
  // so they keep what they had.
  readTranslationAnswer(json).voidFold(
      [](const std::string& problem) { Log::error("Failed to parse JSON: " + problem); },
      [this](const ReadOnlyDict<Language, std::string>& texts) {
        for (const auto& [language, text] : texts) _entries.addEditorOnly(language, text);
      });
}

void TranslationsEntry::loadShorthand(const ContentValue& content) { *this = inLanguageFiles(content.text()); }

bool TranslationsEntry::loadExtraKey(const ContentValue& key, const ContentValue& value) {
  const auto language = enumFromName<Language>(key.text());
  // `German: Hut` is stored under German; the result is false for a key that names no language.
  if (language) _entries.addEditorOnly(*language, value.text());
  return language.has_value();
}

void TranslationsEntry::check(ContentCheck& check) const {
  if (!check.isThorough()) return;
  // An entry with a key is judged by that key alone, and the check ends here.
  if (!_key.empty()) return check.require(LanguageFile::isKey(_key), missingTextMessage(_key, Language::English));
  if (_entries.count() == 0) {
    return check.require(check.markers().mayBeUnset, format("{0} needs a translation key", check.fieldName()));
  }

  // `_key` is empty here, so this is the entry's own English text, or "" if it has none. It names
  // the entry in the messages and is what the texts are compared with.
  const std::string english = toString();
  // Only languages with a file are required: with English and German files, the other 40 may be
  // absent.
  for (const Language language : LanguageFile::authoredLanguages()) {
    check.require(_entries.containsKey(language), format("'{0}' has no {1} text", english, enumName(language)));
  }
  for (const auto& [language, text] : _entries) {
    for (const std::string& flaw : flawsOfTranslation(text, english)) {
      check.fail(format("'{0}' in {1} {2}", english, enumName(language), flaw));
    }
  }
}

}  // namespace brisk
