#pragma once

#include <vector>

#include "Engine/Core/Color.h"

namespace brisk {

struct GradientStop {
  float time = 0;
  Color color = Color::white();

  bool operator==(const GradientStop&) const = default;
};

/// Blends between its stops and holds the end colours outside them. Without stops it is white.
class Gradient {
 public:
  Gradient() = default;
  /// Sorts the stops by time.
  explicit Gradient(std::vector<GradientStop> stops);

  Color evaluate(float time) const;
  const std::vector<GradientStop>& stops() const { return _stops; }

  bool operator==(const Gradient&) const = default;

 private:
  std::vector<GradientStop> _stops;
};

}  // namespace brisk
