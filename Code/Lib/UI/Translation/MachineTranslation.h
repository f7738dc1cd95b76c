#pragma once

#include <string>
#include <string_view>

#include "Code/Lib/Functional/Either.h"
#include "Code/Lib/Functional/ReadOnlyDict.h"
#include "Code/Lib/UI/Translation/Language.h"

namespace brisk {

/// Asks a translating machine for `englishValue` in every other language, as JSON. `description` may be empty.
std::string translationPrompt(std::string_view englishValue, std::string_view description);

/// The texts of an answer to that prompt that are not empty, in the languages' order; or why it cannot be read.
Either<std::string, ReadOnlyDict<Language, std::string>> readTranslationAnswer(std::string_view json);

}  // namespace brisk
