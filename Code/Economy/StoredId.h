#pragma once

#include <string_view>

namespace brisk {

class ContentCheck;

/// These join ids and numbers in stored texts, such as "0@hat#3@wings".
inline constexpr char storedFieldSeparator = '@';
inline constexpr char storedEntrySeparator = '#';

/// Refuses an authored id that would not come back from the preference store as it went in.
void checkStoredId(std::string_view id, ContentCheck& check);

}  // namespace brisk
