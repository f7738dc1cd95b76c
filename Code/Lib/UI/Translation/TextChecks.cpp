/*
 * Collects the fields of a translation and of its English text as sets and reports what one has
 * and the other lacks, then adds the characters that the fonts do not have. Because they are sets,
 * a translation may reorder or repeat fields.
 */
#include "Code/Lib/UI/Translation/TextChecks.h"

#include <set>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Format.h"
#include "Engine/Render/Text/Typeface.h"

namespace brisk {
namespace {

/// Each "{0}" or "{1:0.#}" of a pattern.
std::set<std::string_view> fieldsOf(std::string_view pattern) {
  std::set<std::string_view> fields;
  // In "{{x}} {0}" the second brace directly follows the first, so both are skipped as an escaped
  // brace and only "{0}" is found. The views point into `pattern`, which must outlive the set.
  for (auto open = pattern.find('{'); open != std::string_view::npos; open = pattern.find('{', open + 1)) {
    const auto end = pattern.find_first_of("{}", open + 1);
    if (end == std::string_view::npos) break;
    if (pattern[end] == '}') {
      fields.insert(pattern.substr(open, end - open + 1));
    } else if (end == open + 1) {
      open = end;
    }
  }
  return fields;
}

}  // namespace

std::string missingTextMessage(std::string_view key, Language language) {
  return format("Translation key '{0}' for '{1}' not found in Translations", key, enumName(language));
}

std::vector<std::string> flawsOfTranslation(std::string_view text, std::string_view english) {
  std::vector<std::string> flaws;
  if (text.empty() && !english.empty()) flaws.emplace_back("is empty");

  std::set<std::string_view> fields = fieldsOf(text);
  for (const std::string_view field : fieldsOf(english)) {
    // Found fields are erased, so those left over are the ones that the translation added.
    // "{0:0.#}" in place of "{0}" counts as one lost and one added.
    if (fields.erase(field) == 0) flaws.push_back(format("has lost {0}", field));
  }
  for (const std::string_view field : fields) flaws.push_back(format("has {0}, which the English text has not", field));

  for (const std::string& character : Typeface::of("").missingCharacters(text)) {
    flaws.push_back(format("has the character \"{0}\", which no font has", character));
  }
  return flaws;
}

}  // namespace brisk
