/*
 * Resolves a key against the installed table, either once or as a reactive value that follows the
 * chosen language, and turns a missing text into a visible placeholder. `get` and `getRx` need an
 * installed table, whereas `apply`, `isValid`, `preview` and `create` test for one first. `check`
 * manages without it by asking the English file and the loaded tables.
 */
#include "Code/Lib/UI/Translation/TranslationKey.h"

#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/UI/Translation/LanguageFile.h"
#include "Code/Lib/UI/Translation/TextChecks.h"
#include "Code/Lib/UI/Translation/Translations.h"
#include "Engine/Assets/ContentCheck.h"
#include "Engine/Core/Format.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {
namespace {

std::string placeholderFor(const std::string& key) { return key + "_???"; }

}  // namespace

TranslationKey TranslationKey::empty() {
  TranslationKey empty;
  empty._key.reset();
  return empty;
}

const std::string& TranslationKey::key() const {
  static const std::string noKey;
  // The result is a reference, so an absent key needs a string that outlives the call. An absent
  // key and "" therefore compare equal and hash alike; only code that looks at `_key` itself, such
  // as `apply` and `check`, tells them apart.
  return _key ? *_key : noKey;
}

std::string TranslationKey::get() const {
  return Translations::instance()->getOpt(*this).getOrElse(placeholderFor(key()));
}

std::string TranslationKey::getEnglish() const {
  return Translations::instance()->getOpt(*this, Language::English).getOrElse(placeholderFor(key()));
}

IRxVal<std::string> TranslationKey::getRx() const {
  // The placeholder is built now and captured, so the mapping does not depend on this key staying
  // alive.
  return getOptRx().map(
      [placeholder = placeholderFor(key())](const Option<std::string>& text) { return text.getOrElse(placeholder); });
}

IRxVal<Option<std::string>> TranslationKey::getOptRx() const { return Translations::instance()->getOptRx(*this); }

void TranslationKey::apply(Handle<TextLabel> label, const ITracker& tracker) const {
  if (!Translations::instance()) {
    Log::error("Translations instance is null, cannot apply translation", label);
  } else if (!_key) {
    label->setText("");
  } else {
    getRx().subscribe(tracker, [label](const std::string& text) { label->setText(text); });
  }
}

Findings TranslationKey::validate(bool /*requireAllKeys*/) const {
  Findings findings;
  // Goes through the whole enum, not just the languages with a file: a text in two of the 42
  // languages gives 40 findings.
  for (const Language language : enumValues<Language>()) {
    if (!Translations::instance()->getOpt(*this, language)) findings.emplace_back(missingTextMessage(key(), language));
  }
  return findings;
}

bool TranslationKey::isValid() const {
  // Asks whether the key is known, not whether it has a text in some language. `entries()` merges
  // the inherited tables and language files anew at each call.
  return !key().empty() && Translations::instance() && Translations::instance()->entries().contains(*this);
}

std::string TranslationKey::preview() const {
  if (!Translations::instance()) return "Translations instance is null";
  return Translations::instance()->getOpt(*this, Language::English).getOrElse("---not found---");
}

bool TranslationKey::create() const {
  if (!Translations::instance()) {
    Log::error("Translations instance is null, cannot create translation key");
  } else if (key().empty()) {
    // `isValid` is also false without a table or with an empty key, so both must be ruled out
    // before it; otherwise they would end in the branch that returns true.
    Log::error("Translation key is empty, cannot create translation key");
  } else if (isValid()) {
    Log::error(format("Translation key '{0}' already exists", key()));
  } else {
    return true;
  }
  return false;
}

// The check installs no translations, and a text that lacks a language is reported once, where it is defined.
void TranslationKey::check(ContentCheck& check) const {
  if (!check.isThorough() || !_key) return;
  // A key of `none` has returned above. An empty string counts as unset and passes only where the
  // field is marked for that.
  if (_key->empty()) {
    check.require(check.markers().mayBeUnset, format("{0} needs a translation key", check.fieldName()));
  } else if (!LanguageFile::isKey(*_key) && !Translations::anyHasEntry(*this)) {
    check.fail(missingTextMessage(*_key, Language::English));
  }
}

void TranslationKey::loadShorthand(const ContentValue& content) {
  *this = content.isNone() ? empty() : TranslationKey(content.text());
}

}  // namespace brisk
