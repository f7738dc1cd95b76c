#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisk::TextFile {

/// Nothing when there is no such file. A pipe is read to its end, which waits for its writer.
std::optional<std::string> read(const std::string& path);
/// As `read`, for a file that someone other than the game may have put there: only a regular file is read, since a
/// pipe or a device in its place could keep the game waiting for good.
std::optional<std::string> readRegular(const std::string& path);
/// A process that is killed meanwhile, or a power cut once it has returned true, leaves the old text or the new one.
/// The text goes to a file of its own first, so that a link or a file planted beside `path` is never written through;
/// a link at `path` itself is replaced, not followed. Answers whether it was written.
bool replace(const std::string& path, std::string_view text);

}  // namespace brisk::TextFile
