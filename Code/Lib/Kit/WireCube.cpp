/*
 * Draws a box as twelve lines, in three groups of four parallel edges, one group for each axis.
 */
#include "Code/Lib/Kit/WireCube.h"

#include <initializer_list>

namespace brisk {

void drawWireCube(DebugCanvas& canvas, const Bounds& box, Color color) {
  const Vector3 x(box.size.x, 0, 0);
  const Vector3 y(0, box.size.y, 0);
  const Vector3 z(0, 0, box.size.z);
  const auto drawParallelEdges = [&](Vector3 along, Vector3 across, Vector3 up) {
    // These lead from the lowest corner to the start of each edge that runs `along`.
    for (const Vector3 shift : {Vector3(), across, up, across + up}) {
      canvas.drawLine(box.min() + shift, box.min() + shift + along, color);
    }
  };
  drawParallelEdges(x, y, z);
  drawParallelEdges(y, z, x);
  drawParallelEdges(z, x, y);
}

}  // namespace brisk
