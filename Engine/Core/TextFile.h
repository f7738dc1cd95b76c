#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisk::TextFile {

/// Nothing when there is no such file.
std::optional<std::string> read(const std::string& path);
/// A process that is killed meanwhile leaves the old text or the new one. Answers whether it was written.
bool replace(const std::string& path, std::string_view text);

}  // namespace brisk::TextFile
