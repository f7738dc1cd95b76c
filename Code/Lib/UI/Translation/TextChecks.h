#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Code/Lib/UI/Translation/Language.h"

namespace brisk {

std::string missingTextMessage(std::string_view key, Language language);

/// What is wrong with `text` as a translation of `english`, each as the end of a sentence: "has lost {0}".
std::vector<std::string> flawsOfTranslation(std::string_view text, std::string_view english);

}  // namespace brisk
