#include "Engine/Core/StackTrace.h"

#include <backtrace.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <mutex>
#include <string_view>

#include "Engine/Core/TypeName.h"

namespace brisk {
namespace {

constexpr int maxDepth = 48;

/// Plain data, because exceptions are also thrown while a thread's objects are being destroyed.
struct ThrowSite {
  const void* exception;
  const std::type_info* type;
  std::array<void*, maxDepth> addresses;
  int depth;
};
thread_local ThrowSite lastThrow;

/// Template arguments and parameter lists would bury the name.
std::string withoutArguments(std::string_view function) {
  std::string name;
  int depth = 0;
  for (const char letter : function) {
    if (letter == '<' || letter == '(') ++depth;
    if (depth == 0) name += letter;
    if ((letter == '>' || letter == ')') && depth > 0) --depth;
  }
  if (name.ends_with(" const")) name.resize(name.rfind(' '));
  return name.ends_with("operator") ? name + "()" : name;
}

/// The demangler gives up on some lambdas. Their symbols still begin with the enclosing names, each after its length.
std::string leadingNames(std::string_view symbol) {
  std::string names;
  symbol.remove_prefix(std::min(symbol.find_first_of("123456789"), symbol.size()));
  for (std::size_t length = 0; !symbol.empty(); symbol.remove_prefix(std::min(length, symbol.size()))) {
    const auto [nameStart, failure] = std::from_chars(symbol.data(), symbol.data() + symbol.size(), length);
    if (failure != std::errc{}) break;
    symbol.remove_prefix(nameStart - symbol.data());
    if (symbol.substr(0, length) != "brisk") names.append(symbol.substr(0, length)).append("::");
  }
  return names + "{lambda}";
}

std::string displayName(const char* function) {
  const std::string readable = readableSymbol(function);
  return readable.starts_with("_Z") ? leadingNames(function) : withoutArguments(readable);
}

int appendFrame(void* text, uintptr_t /*address*/, const char* file, int line, const char* function) {
  if (file == nullptr || function == nullptr) return 0;
  const std::string_view path = file;
  const std::string_view fileName = path.substr(path.rfind('/') + 1);
  const bool isSystemCode = path.starts_with("/usr/include/") || std::string_view(function).starts_with("__");
  if (isSystemCode || fileName == "StackTrace.cpp" || fileName == "EngineLog.cpp") return 0;
  *static_cast<std::string*>(text) += fmt::format("{} ({}:{})\n", displayName(function), fileName, line);
  return 0;
}

/// Frames without debug information, such as those of system libraries, are left out.
void skipFrame(void* /*text*/, const char* /*problem*/, int /*errorNumber*/) {}

}  // namespace

StackTrace StackTrace::capture() {
  StackTrace trace;
  trace._addresses.resize(maxDepth);
  trace._addresses.resize(backtrace(trace._addresses.data(), maxDepth));
  return trace;
}

StackTrace StackTrace::of(const std::exception& exception) {
  if (lastThrow.exception != dynamic_cast<const void*>(&exception) || *lastThrow.type != typeid(exception)) {
    return capture();
  }
  StackTrace trace;
  trace._addresses.assign(lastThrow.addresses.begin(), lastThrow.addresses.begin() + lastThrow.depth);
  return trace;
}

std::string StackTrace::toString() const {
  if (empty()) return {};
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  static backtrace_state* const symbols = backtrace_create_state(nullptr, 0, skipFrame, nullptr);
  std::string text;
  for (void* returnAddress : _addresses) {
    backtrace_pcinfo(symbols, reinterpret_cast<uintptr_t>(returnAddress) - 1, appendFrame, skipFrame, &text);
  }
  return text;
}

// By the time an exception is caught its stack is gone, so the linker (--wrap) sends our throws through here.
[[noreturn]] void realThrow(void*, std::type_info*, void (*)(void*)) asm("__real___cxa_throw");
[[noreturn]] void recordAndThrow(void*, std::type_info*, void (*)(void*)) asm("__wrap___cxa_throw");

void recordAndThrow(void* exception, std::type_info* type, void (*destroy)(void*)) {
  lastThrow.exception = exception;
  lastThrow.type = type;
  lastThrow.depth = backtrace(lastThrow.addresses.data(), maxDepth);
  realThrow(exception, type, destroy);
}

}  // namespace brisk
