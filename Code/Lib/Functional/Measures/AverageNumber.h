#pragma once

#include <cstddef>
#include <vector>

namespace brisk {

/// The moving average of the last `count` numbers.
class AverageNumber {
 public:
  explicit AverageNumber(int count) : _numbers(count) {}

  void add(float number);

  /// 0 before the first number.
  float average() const;
  bool reachedCount() const { return _addedCount == _numbers.size(); }

 private:
  std::vector<float> _numbers;
  float _sum = 0;
  std::size_t _index = 0;
  std::size_t _addedCount = 0;
};

}  // namespace brisk
