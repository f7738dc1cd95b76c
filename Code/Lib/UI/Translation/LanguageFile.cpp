/*
 * Reads a language's YAML file into an ordered map of key to text and answers lookups from it.
 * Text lookups go through `of`, which loads a file on demand and keeps its handle in a table
 * indexed by language. The English file is the reference: it decides what counts as a key, and the
 * thorough check compares a language with it in both directions, for keys that are missing and for
 * lines that do not fit.
 */
#include "Code/Lib/UI/Translation/LanguageFile.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "Code/Lib/UI/Translation/TextChecks.h"
#include "Engine/Assets/Content.h"
#include "Engine/Assets/ContentNode.h"
#include "Engine/Assets/Register.h"

namespace brisk {
namespace {

const AssetImporter importer = AssetImporter::of<LanguageFile>("Languages/*.yaml");

std::string idOf(Language language) { return std::string("Common/Languages/").append(enumName(language)); }

}  // namespace

bool LanguageFile::existsFor(Language language) { return Content::contains(idOf(language)); }

std::vector<Language> LanguageFile::authoredLanguages() {
  std::vector<Language> authored;
  for (const Language language : enumValues<Language>()) {
    if (existsFor(language)) authored.push_back(language);
  }
  return authored;
}

// Each translated text asks for its file, thousands of times as a scene starts, so what was found is kept until the
// content changes.
Handle<LanguageFile> LanguageFile::of(Language language) {
  struct Found {
    std::uint64_t changes = 0;
    bool exists = false;
    Handle<LanguageFile> file;
  };
  static std::vector<std::optional<Found>> found;
  const auto index = static_cast<std::size_t>(language);
  // Grows only to the highest language asked for: Dutch (8) as the first makes nine slots, eight
  // of them still without a value.
  if (index >= found.size()) found.resize(index + 1);
  std::optional<Found>& kept = found[index];
  // The last test loads a file again when it was found but its handle has since become empty. A
  // language without a file has `exists` false and an empty handle, which agree, so its absence is
  // kept as well.
  if (kept && kept->changes == Content::changes() && kept->exists == static_cast<bool>(kept->file)) return kept->file;
  const std::string id = idOf(language);
  const bool exists = Content::contains(id);
  // When loading throws, `kept` is not assigned, so the failure is not kept as a result.
  kept = Found{
      .changes = Content::changes(), .exists = exists, .file = exists ? Content::load<LanguageFile>(id) : nullptr};
  return kept->file;
}

Option<std::string> LanguageFile::textOf(const std::string& key, Language language) {
  const Handle<LanguageFile> file = of(language);
  const Line* line = file ? file->_lines.get(key) : nullptr;
  return line ? Some::a(line->text) : None;
}

bool LanguageFile::isKey(const std::string& key) { return textOf(key, Language::English).isSome(); }

LanguageFile::LanguageFile(std::string path) : _path(std::move(path)) {
  using Shape = ContentNode::Shape;
  const ContentNode root = ContentNode::parseFile(_path);
  // A blank file is accepted. Other shapes are refused because the loop below reads the items as
  // pairs: 0 and 1 are the first key and text, 2 and 3 the second.
  if (root.shape != Shape::Map && root.shape != Shape::Blank) {
    throw ContentError(root.location.describe("expected lines of \"key: text\""));
  }
  for (std::size_t i = 0; i < root.items.size(); i += 2) {
    const ContentNode& key = root.items[i];
    const ContentNode& text = root.items[i + 1];
    if (text.shape != Shape::Scalar) {
      throw ContentError(key.location.describe("expected a text; one that begins with { [ or # needs quotes"));
    }
    // The line number is kept so that `check` can point at the line of a flawed text.
    _lines.set(key.text, {text.text, key.location.line});
  }
}

void LanguageFile::check(ContentCheck& check) const {
  if (!check.isThorough()) return;
  // The asset's name must be the enum name, because `idOf` builds the id that lookups use from it.
  const auto language = enumFromName<Language>(name());
  if (!language) return check.fail(fmt::format("\"{}\" is not the name of a language", name()));
  const Handle<LanguageFile> english = of(Language::English);
  if (!english) return check.fail("there is no English file to compare it with");

  for (const auto& [key, line] : english->_lines) {
    if (!_lines.contains(key)) check.fail(missingTextMessage(key, *language));
  }
  for (const auto& [key, line] : _lines) {
    const Line* original = english->_lines.get(key);
    const std::vector<std::string> flaws = original ? flawsOfTranslation(line.text, original->text)
                                                    : std::vector<std::string>{"is no key of the English file"};
    for (const std::string& flaw : flaws)
      check.failAt(ContentLocation{_path, line.number}, fmt::format("'{}' {}", key, flaw));
  }
}

}  // namespace brisk
