/*
 * Looks a text up in a table's own entries, then in the language files, then in the inherited
 * tables. One shared state holds the installed table, the chosen language and the list of live
 * tables. The choice is built on first use from the stored preference; from then on a change of
 * the number flows through `language` to the text locale and to the values that `getOptRx` made
 * from it. `reset` takes the choice down, and the next use builds a new one.
 */
#include "Code/Lib/UI/Translation/Translations.h"

#include <algorithm>

#include "Code/Lib/Persistence/PrefVal.h"
#include "Code/Lib/UI/Translation/LanguageFile.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Render/Text/TextLocale.h"

namespace brisk {
namespace {

Language defaultLanguage() {
  const Language ofDevice = languageOfLocale(Device::locale());
  // With English and German files, a device set to Thai gets English. Without an English file the
  // device's language is kept, whichever other files exist.
  const bool onlyPlaceholders = LanguageFile::existsFor(Language::English) && !LanguageFile::existsFor(ofDevice);
  return onlyPlaceholders ? Language::English : ofDevice;
}

struct LanguageChoice {
  explicit LanguageChoice(Language byDefault) {
    const auto known = [byDefault](int number) {
      return number >= 0 && number < languageCount ? number : static_cast<int>(byDefault);
    };
    stored = PrefValIntBase<int>("translations.language", static_cast<int>(byDefault), std::identity(), known);
    // `known` lets 0 to 41 pass and turns a number such as -1 or 42 into the default. It is
    // applied before the cast, so the result is one of the enum's languages.
    language = stored.map([known](int number) { return static_cast<Language>(known(number)); });
    language.subscribeLast(localeLink, [](Language chosen) { TextLocale::setLanguage(tagOf(chosen)); });
  }

  IRxRef<int> stored;
  IRxVal<Language> language;
  // Held so that `reset` can end the subscription when it discards the choice.
  IDisposable localeLink;
};

struct Shared {
  Handle<Translations> installed;
  std::optional<LanguageChoice> choice;
  // These pointers own nothing: a table adds itself in its constructor and removes itself in its
  // destructor.
  std::vector<const Translations*> loaded;
};

// Never freed, like the content that it refers to.
Shared& shared() {
  static auto& state = *new Shared;
  return state;
}

const LanguageChoice& choice() {
  std::optional<LanguageChoice>& choice = shared().choice;
  // Built at the first call, since the default depends on the device's locale and on which
  // language files exist.
  return choice ? *choice : choice.emplace(defaultLanguage());
}

const LoadTimeReset resetAtLoad{"Translations", &Translations::reset};

}  // namespace

REGISTER_KIND(Asset, Translations);

Handle<Translations> Translations::instance() { return shared().installed; }

void Translations::setInstance(Handle<Translations> translations) { shared().installed = translations; }

IRxRef<int> Translations::languagePrefVal() { return choice().stored; }

IRxVal<Language> Translations::language() { return choice().language; }

void Translations::reset() {
  Shared& state = shared();
  state.installed = {};
  if (state.choice) state.choice->localeLink.dispose();
  state.choice.reset();
}

bool Translations::anyHasEntry(const TranslationKey& key) {
  return std::any_of(shared().loaded.begin(), shared().loaded.end(),
                     [&key](const Translations* table) { return table->_entries.containsKey(key); });
}

Translations::Translations() { shared().loaded.push_back(this); }

Translations::~Translations() { std::erase(shared().loaded, this); }

Option<std::string> Translations::getOpt(const TranslationKey& key, Language language) const {
  // An own entry ends the search even when it lacks the language: an inherited German text does
  // not stand in for it.
  if (const auto own = _entries.find(key); own != _entries.end()) return own->second.getOpt(language);
  if (_languageFiles) {
    Option<std::string> text = LanguageFile::textOf(key.key(), language);
    // A key of the English file ends the search too, with None if the asked language lacks it.
    // Only a key unknown to both goes on to the inherited tables.
    if (text || LanguageFile::isKey(key.key())) return text;
  }
  for (const Handle<Translations> inherited : _inheritFrom) {
    if (auto text = inherited->getOpt(key, language)) return text;
  }
  return None;
}

Option<std::string> Translations::getOpt(const TranslationKey& key) const { return getOpt(key, language().value()); }

IRxVal<Option<std::string>> Translations::getOptRx(const TranslationKey& key) const {
  // The table is captured, so the value keeps reading this one after `setInstance` installs
  // another.
  return language().map(
      [table = Handle<const Translations>(this), key](Language chosen) { return table->getOpt(key, chosen); });
}

ReadOnlyDict<TranslationKey, TranslationsEntry> Translations::entries() const {
  // A later `set` replaces an earlier one, so the order of the steps is the precedence: inherited
  // tables, then language files, then own entries.
  ReadOnlyDict<TranslationKey, TranslationsEntry>::Entries all;
  for (const Handle<Translations> inherited : _inheritFrom) {
    for (const auto& [key, entry] : inherited->entries()) all.set(key, entry);
  }
  if (const Handle<LanguageFile> english = _languageFiles ? LanguageFile::of(Language::English) : nullptr) {
    for (const auto& [key, line] : english->lines())
      all.set(TranslationKey(key), TranslationsEntry::inLanguageFiles(key));
  }
  for (const auto& [key, entry] : _entries) all.set(key, entry);
  return all;
}

void Translations::check(ContentCheck& check) const {
  // Lookups recurse through `_inheritFrom` and would not end in a cycle. The list grows while it
  // is read, hence the index. If this table inherits a second that inherits this one, the list
  // holds the second, then this, and the check fails. Handles already listed are not added again,
  // so a cycle among other tables ends the walk as well.
  std::vector<Handle<Translations>> reached = _inheritFrom;
  for (std::size_t i = 0; i < reached.size(); ++i) {
    if (!reached[i]) continue;
    if (reached[i].get() == this) return check.fail("these translations inherit from themselves");
    for (const Handle<Translations> next : reached[i]->_inheritFrom) {
      if (std::find(reached.begin(), reached.end(), next) == reached.end()) reached.push_back(next);
    }
  }
}

}  // namespace brisk
