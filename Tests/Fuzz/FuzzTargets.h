#pragma once

#include <string_view>

// The ways in for libFuzzer, and for the test that replays its corpus. Each takes any bytes, needs a started
// `Application`, and throws when its reader breaks a promise.

namespace brisk {

/// Content files, parted by lines of "===" and named A, B, C and so on, beside those of Tests/Fuzz/Library.
void fuzzContent(std::string_view input);
/// Both readers: standard JSON, and the level tool's dialect.
void fuzzJson(std::string_view input);
/// A label's text. Its first byte picks the style and the box.
void fuzzText(std::string_view input);

}  // namespace brisk
