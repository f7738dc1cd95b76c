/*
 * Builds the prompt and reads the reply, both by the enum names of the languages, so the names
 * asked for are the ones looked up in the answer.
 */
#include "Code/Lib/UI/Translation/MachineTranslation.h"

#include <fmt/format.h>

#include <vector>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/StandardJson.h"

namespace brisk {

std::string translationPrompt(std::string_view englishValue, std::string_view description) {
  std::vector<std::string> members;
  for (const Language language : enumValues<Language>()) {
    // Each language but the source adds a member with an empty value to fill in, such as "German":
    // "".
    if (language != Language::English) members.push_back(fmt::format(R"("{}": "")", enumName(language)));
  }
  const std::string context = description.empty() ? "" : fmt::format(", context='{}'", description);
  return fmt::format(
      "I'm making a mobile game. Reply only in json. Translate this text '{}'{} to these languages in this format: "
      "{{{}}}",
      englishValue, context, fmt::join(members, ", "));
}

Either<std::string, ReadOnlyDict<Language, std::string>> readTranslationAnswer(std::string_view json) {
  using Texts = ReadOnlyDict<Language, std::string>;
  std::string problem = "expected an object";
  const std::optional<StandardJson> answer = StandardJson::parse(json, &problem);
  // JSON that parses but is no object, such as a list, is refused here as well.
  if (!answer || !answer->asObject()) return problem;

  Texts::Entries texts;
  for (const Language language : enumValues<Language>()) {
    // A member that is missing, not a string or empty is skipped without failing the rest.
    const StandardJson* member = answer->find(enumName(language));
    const std::string* text = member ? member->asString() : nullptr;
    if (text && !text->empty()) texts.set(language, *text);
  }
  return Texts(std::move(texts));
}

}  // namespace brisk
