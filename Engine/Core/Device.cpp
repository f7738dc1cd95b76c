/*
 * Answers for the machine from services that `connect` hands over, and from state inside the
 * process where a service is empty. Locale and the process's memory use do not depend on services.
 */
#include "Engine/Core/Device.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string_view>

#include "Engine/Core/EngineLog.h"

namespace brisk {
namespace {

struct DeviceState {
  std::string locale = "en_US";
  std::string clipboard;
  DeviceServices services;
};

DeviceState& state() {
  // Created at first use, so static initializers elsewhere can already call `Device`.
  static DeviceState instance;
  return instance;
}

bool isWebAddress(std::string_view url) {
  const auto hasScheme = [url](std::string_view scheme) { return url.starts_with(scheme) && url != scheme; };
  // Unsigned, because bytes of non-ASCII letters would be negative in a signed `char` and count as
  // control characters.
  const auto isBlankOrControl = [](unsigned char character) { return character <= ' ' || character == 0x7f; };
  return (hasScheme("http://") || hasScheme("https://")) && std::none_of(url.begin(), url.end(), isBlankOrControl);
}

}  // namespace

const std::string& Device::locale() { return state().locale; }

void Device::setLocale(std::string locale) { state().locale = std::move(locale); }

std::string Device::clipboard() {
  const auto& read = state().services.readClipboard;
  return read ? read() : state().clipboard;
}

void Device::setClipboard(const std::string& text) {
  // Kept even if a service takes the text, for reading where only writing is connected.
  state().clipboard = text;
  if (const auto& write = state().services.writeClipboard) write(text);
}

int64_t Device::memoryInUse() {
  int64_t mappedPages = 0;
  int64_t residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  // 25,600 resident pages of 4,096 bytes make 104,857,600 bytes.
  return residentPages * sysconf(_SC_PAGESIZE);
}

bool Device::openUrl(const std::string& url) {
  if (!isWebAddress(url)) {
    EngineLog::warning("Not a web address, so it was not opened: " + url);
    return false;
  }
  EngineLog::info("Opening " + url);
  const auto& open = state().services.openUrl;
  return open && open(url);
}

void Device::connect(DeviceServices services) { state().services = std::move(services); }

}  // namespace brisk
