#pragma once

#include <optional>
#include <string>

#include "Code/Lib/Functional/Validation.h"
#include "Code/Lib/Reactive/IRxVal.h"

namespace brisk {

class TextLabel;

/// Names a text of the installed `Translations`. A text that is missing reads as the key followed by "_???".
/// In content it is just the key, or `none` for `empty()`.
class TranslationKey final : public ICustomValidation {
 public:
  TranslationKey() = default;
  explicit TranslationKey(std::string key) : _key(std::move(key)) {}

  /// Empties the label that it is applied to, which a key that is merely "" does not.
  static TranslationKey empty();

  const std::string& key() const;

  /// These four throw while no translations are installed.
  std::string get() const;
  std::string getEnglish() const;
  IRxVal<std::string> getRx() const;
  IRxVal<Option<std::string>> getOptRx() const;

  /// Keeps `label` in the chosen language until `tracker` ends.
  void apply(Handle<TextLabel> label, const ITracker& tracker) const;

  // For tools

  /// One finding for each language in which the installed translations lack this text.
  Findings validate(bool requireAllKeys) const override;
  bool isValid() const;
  std::string preview() const;
  /// Whether this key could be added to the installed translations; logs why not.
  bool create() const;
  void check(ContentCheck& check) const;

  bool operator==(const TranslationKey& other) const { return key() == other.key(); }
  std::uint32_t hashCode() const { return brisk::hashCode(key()); }
  std::string toString() const { return key(); }

 private:
  void loadShorthand(const ContentValue& content);

  /// Absent only in `empty()` and its copies.
  std::optional<std::string> _key = std::string();
  AUTHORED_FIELDS(_key);
};

}  // namespace brisk
