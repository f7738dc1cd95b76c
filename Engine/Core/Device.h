#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace brisk {

/// What only a real desktop or phone can do. Whatever is left empty stays inside the process.
struct DeviceServices {
  std::function<std::string()> readClipboard;
  std::function<void(const std::string& text)> writeClipboard;
  /// Answers whether a browser took the address.
  std::function<bool(const std::string& url)> openUrl;
};

/// The machine that the game runs on. Until a window connects it, it speaks English, keeps a clipboard of its
/// own and opens nothing.
class Device {
 public:
  /// Language and region, such as "de_DE" or "zh_TW"; the region may be missing.
  static const std::string& locale();
  static void setLocale(std::string locale);

  static std::string clipboard();
  static void setClipboard(const std::string& text);

  /// The memory that the process holds in RAM, in bytes.
  static int64_t memoryInUse();

  /// Shows a web page in the player's browser. Anything but a plain http or https address is refused with a
  /// warning, because the system would as readily start a program.
  static bool openUrl(const std::string& url);

  static void connect(DeviceServices services);
};

}  // namespace brisk
