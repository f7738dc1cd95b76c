#pragma once

#include <vector>

#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"
#include "Code/Lib/UI/Translation/TranslationsEntry.h"
#include "Engine/Assets/Asset.h"

namespace brisk {

/// A table of texts by key. The games' own is `Common/Translations`; docs/content/texts.md tells how to fill it.
class Translations final : public Asset {
 public:
  using Language = brisk::Language;

  /// The table that every `TranslationKey` reads.
  static Handle<Translations> instance();
  static void setInstance(Handle<Translations> translations);

  /// The stored number of the chosen language; writing it relabels everything. While no number of a language is
  /// stored, it is the device's language, or English if the language files lack that one.
  static IRxRef<int> languagePrefVal();
  static IRxVal<Language> language();
  static void reset();

  /// Whether any table that is loaded has `key` among its own entries.
  static bool anyHasEntry(const TranslationKey& key);

  Translations();
  ~Translations() override;

  /// The inherited tables are asked, in order, only for a key that this one lacks in every language.
  Option<std::string> getOpt(const TranslationKey& key, Language language) const;
  Option<std::string> getOpt(const TranslationKey& key) const;
  IRxVal<Option<std::string>> getOptRx(const TranslationKey& key) const;

  /// Every key within reach, for tools. Unlike in a lookup, the last of the inherited tables wins.
  ReadOnlyDict<TranslationKey, TranslationsEntry> entries() const;

 private:
  void check(ContentCheck& check) const;

  SerializedDictionary<TranslationKey, TranslationsEntry> _entries;
  /// The keys of `Common/Languages` count as this table's own.
  bool _languageFiles = false;
  std::vector<Handle<Translations>> _inheritFrom;
  AUTHORED_FIELDS(_entries, _languageFiles, _inheritFrom);
};

}  // namespace brisk
