#include "Code/Lib/Functional/Measures/AverageNumber.h"

#include <algorithm>
#include <cmath>

namespace brisk {

void AverageNumber::add(float number) {
  _sum = _sum - _numbers.at(_index) + number;
  // A NaN, which also arises when an infinite number leaves the ring, would stay in the sum for good.
  if (std::isnan(_sum)) {
    std::fill(_numbers.begin(), _numbers.end(), 0.0F);
    _sum = number;
  }
  _numbers[_index] = number;
  _index = (_index + 1) % _numbers.size();
  _addedCount = std::min(_addedCount + 1, _numbers.size());
}

float AverageNumber::average() const { return _addedCount == 0 ? 0 : _sum / static_cast<float>(_addedCount); }

}  // namespace brisk
