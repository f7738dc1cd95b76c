#pragma once

#include <cstdint>

#include "Code/Lib/Vornet/Eases.h"
#include "Engine/Core/EnumNames.h"

namespace brisk {

/// One of the named eases, as content chooses it.
enum class SimpleSerializedEase : std::uint16_t {
  Linear = 0,
  QuadIn = 10,
  QuadOut,
  QuadInOut,
  CubicIn = 20,
  CubicOut,
  CubicInOut,
  QuartIn = 30,
  QuartOut,
  QuartInOut,
  QuintIn = 40,
  QuintOut,
  QuintInOut,
  SineIn = 50,
  SineOut,
  SineInOut,
  CircularIn = 60,
  CircularOut,
  CircularInOut,
  ExpoIn = 70,
  ExpoOut,
  ExpoInOut,
  ElasticIn = 80,
  ElasticOut,
  ElasticInOut,
  BackIn = 90,
  BackOut,
  BackInOut,
  BounceIn = 100,
  BounceOut,
  BounceInOut,
};

template <>
struct EnumRange<SimpleSerializedEase> {
  static constexpr int min = 0;
  static constexpr int max = static_cast<int>(SimpleSerializedEase::BounceInOut);
};

/// Throws for a number that names no ease.
Ease toEase(SimpleSerializedEase simple);

}  // namespace brisk
