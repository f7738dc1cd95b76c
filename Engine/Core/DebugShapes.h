#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector3.h"

namespace brisk {

/// Whatever can show debug shapes.
class DebugCanvas {
 public:
  virtual void drawLine(Vector3 from, Vector3 to, Color color) = 0;
  virtual void drawCube(Vector3 centre, Vector3 size, Color color) = 0;
  virtual void drawWireSphere(Vector3 centre, float radius, Color color) = 0;

 protected:
  ~DebugCanvas() = default;
};

/// Shapes that stay for a while, to show a developer what a query looked at.
class DebugShapes {
 public:
  /// In the order in which the kinds are drawn.
  enum class Kind { Line, Cube, Arrow, WireSphere };

  struct Shape {
    Kind kind;
    /// The start of a line or arrow, or a centre.
    Vector3 origin;
    /// The end of a line or arrow, the size of a cube, or a sphere's radius in x.
    Vector3 extent;
    Color color;
    float secondsLeft;
  };

  void add(const Shape& shape) { _shapes.push_back(shape); }
  void age(float seconds);
  void draw(DebugCanvas& canvas) const;

 private:
  std::vector<Shape> _shapes;
};

}  // namespace brisk
