/*
 * Counts down the time that shapes have left, drops those that ran out, and draws the rest on a
 * canvas, kind by kind.
 */
#include "Engine/Core/DebugShapes.h"

#include "Engine/Core/Quaternion.h"

namespace brisk {
namespace {

void drawArrowHead(DebugCanvas& canvas, Vector3 from, Vector3 to, Color color) {
  constexpr float strokeLength = 0.1f;
  // Straight back from the tip would be 180 degrees, so the two strokes lie 30 degrees to either
  // side of the shaft.
  for (const float yaw : {210.f, 150.f}) {
    const Quaternion turn = Quaternion::lookRotation(to - from) * Quaternion::euler(0, yaw, 0);
    canvas.drawLine(to, to + turn * Vector3::forward() * strokeLength, color);
  }
}

void drawShape(DebugCanvas& canvas, const DebugShapes::Shape& shape) {
  switch (shape.kind) {
    case DebugShapes::Kind::Line:
      return canvas.drawLine(shape.origin, shape.extent, shape.color);
    case DebugShapes::Kind::Cube:
      return canvas.drawCube(shape.origin, shape.extent, shape.color);
    case DebugShapes::Kind::Arrow:
      canvas.drawLine(shape.origin, shape.extent, shape.color);
      return drawArrowHead(canvas, shape.origin, shape.extent, shape.color);
    case DebugShapes::Kind::WireSphere:
      return canvas.drawWireSphere(shape.origin, shape.extent.x, shape.color);
  }
}

}  // namespace

void DebugShapes::age(float seconds) {
  for (Shape& shape : _shapes) shape.secondsLeft -= seconds;
  // A shape goes only below 0: one with 0.05 s left, aged by 0.02 each time, goes at the third
  // call. One added with 0 s stays until time next passes.
  std::erase_if(_shapes, [](const Shape& shape) { return shape.secondsLeft < 0; });
}

void DebugShapes::draw(DebugCanvas& canvas) const {
  // One pass per kind sets the drawing order. A new kind must be added to this list, or its shapes
  // are never drawn.
  for (const Kind kind : {Kind::Line, Kind::Cube, Kind::Arrow, Kind::WireSphere}) {
    for (const Shape& shape : _shapes) {
      if (shape.kind == kind) drawShape(canvas, shape);
    }
  }
}

}  // namespace brisk
