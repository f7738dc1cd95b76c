#pragma once

#include <cstdint>
#include <string>

#include "Engine/Assets/AuthoredFields.h"

namespace brisk {

/// How many iterations a run of a `TweenManager` has.
class TweenLoop {
 public:
  /// `Normal` starts each iteration from the same edge; `YoYo` turns round.
  enum class Mode : std::uint8_t { Normal, YoYo };

  static constexpr std::uint32_t timesForever = 0;
  static constexpr std::uint32_t timesSingle = 1;

  constexpr TweenLoop() = default;
  constexpr TweenLoop(std::uint32_t times, Mode mode) : _times(times), _mode(mode) {}

  static constexpr TweenLoop withTimes(std::uint32_t times, Mode mode = Mode::Normal) { return {times, mode}; }
  static constexpr TweenLoop forever(Mode mode = Mode::Normal) { return {timesForever, mode}; }
  static constexpr TweenLoop foreverYoYo() { return forever(Mode::YoYo); }
  static constexpr TweenLoop single() { return {}; }
  /// Once there and back.
  static constexpr TweenLoop singleYoYo() { return {2, Mode::YoYo}; }

  std::uint32_t times() const { return _times; }
  Mode mode() const { return _mode; }
  bool isForever() const { return _times == timesForever; }
  bool shouldLoop(std::uint32_t currentIteration) const { return isForever() || currentIteration < _times - 1; }

  bool operator==(const TweenLoop&) const = default;
  std::uint32_t hashCode() const { return _times * 31 + static_cast<std::uint32_t>(_mode); }
  std::string toString() const;

 private:
  /// In content: the name of one of the loops above, or `[times, mode]`.
  void loadShorthand(const ContentValue& content);

  std::uint32_t _times = timesSingle;
  Mode _mode = Mode::Normal;
  AUTHORED_FIELDS(_times, _mode);
};

}  // namespace brisk
