#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace brisk {

/// How a collection is spread over the flat preference store: its size under `key_count`, an array's elements under
/// `key_0`, `key_1`..., and a dictionary's entries under `key_k_0` and `key_v_0`... No key is ever deleted: what lies
/// beyond the count is just not read.
class StoredCollection {
 public:
  /// A greater count can only come from damage.
  static constexpr int maxCount = 100'000;

  explicit StoredCollection(std::string key) : _key(std::move(key)) {}

  std::vector<std::string> readArray() const;
  void writeArray(const std::vector<std::string>& elements) const;

  /// Offers each entry to `accept`. One that it refuses, or throws on, is logged and skipped.
  /// `Stored`, here and below, is `std::string` or `float`.
  template <class Stored>
  void readEntries(const std::function<bool(const std::string& keyText, const Stored& value)>& accept) const;

  template <class Stored>
  void writeEntries(const std::vector<std::pair<std::string, Stored>>& entries) const;

 private:
  /// A damaged count is logged and reads as 0.
  std::size_t readCount() const;
  void writeCount(std::size_t count) const;
  std::string slot(const char* infix, std::size_t index) const;

  std::string _key;
};

}  // namespace brisk
