#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace brisk {

/// A read position in UTF-8 text that it does not own. It moves by whole characters and never passes the end.
class JsonContents {
 public:
  explicit JsonContents(std::string_view json, std::size_t idx = 0) : _json(json), _idx(std::min(idx, json.size())) {}

  /// In bytes.
  std::size_t idx() const { return _idx; }
  bool ended() const { return _idx == _json.size(); }
  /// 0 at the end.
  char32_t current() const;

  void advance();
  /// Steps over the current character if it is `expected`, and answers whether it was.
  bool skip(char32_t expected);
  void skipWhile(bool (*matches)(char32_t));
  void skipSpaces();

  /// The text between an earlier position and this one.
  std::string_view since(const JsonContents& start) const { return _json.substr(start._idx, _idx - start._idx); }

  /// The surrounding text with the current character marked, and the position in 16-bit code units.
  std::string debugPreview() const;

 private:
  std::string_view _json;
  std::size_t _idx;
};

}  // namespace brisk
