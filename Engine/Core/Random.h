#pragma once

#include <cstdint>

#include "Engine/Core/Quaternion.h"

namespace brisk {

/// A seeded sequence (SplitMix64) that is the same on every machine. A copy continues from the same place.
class RandomGenerator {
 public:
  constexpr explicit RandomGenerator(uint64_t seed = 0) : _state(seed) {}

  /// Inline, since a search draws it hundreds of thousands of times in one frame.
  uint32_t nextBits() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15U;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111ebU;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
  }
  /// 0..1, both included.
  float value();
  /// `max` is excluded; equal ends give `min`. Crossed ends give a value above `max`, up to `min`.
  int range(int min, int max);
  /// Both ends are included.
  float range(float min, float max);
  Vector2 insideUnitCircle();
  Vector3 insideUnitSphere();
  Vector3 onUnitSphere();
  Quaternion rotation();

  uint64_t state() const { return _state; }
  bool operator==(const RandomGenerator&) const = default;

 private:
  uint64_t _state;
};

/// The game's shared sequence. Draw in separate statements: the order of a call's arguments is unspecified.
class Random {
 public:
  static RandomGenerator& generator();
  static void seed(uint64_t seed) { generator() = RandomGenerator(seed); }
  static RandomGenerator state() { return generator(); }
  static void setState(RandomGenerator state) { generator() = state; }

  static float value() { return generator().value(); }
  static int range(int min, int max) { return generator().range(min, max); }
  static float range(float min, float max) { return generator().range(min, max); }
  static Vector2 insideUnitCircle() { return generator().insideUnitCircle(); }
  static Vector3 insideUnitSphere() { return generator().insideUnitSphere(); }
  static Vector3 onUnitSphere() { return generator().onUnitSphere(); }
  static Quaternion rotation() { return generator().rotation(); }
};

}  // namespace brisk
