#pragma once

#include <vector>

#include "Engine/Core/Bounds.h"
#include "Engine/Render/Models/Surface.h"

namespace brisk {

/// The inside of a closed primitive. Of a concave one it is only the part that lies behind all its faces.
class Solid {
 public:
  explicit Solid(const Surface& closed);

  /// Drops the triangles of `surface` that lie wholly inside, where nobody can see them.
  void hide(Surface& surface) const;
  const Bounds& bounds() const { return _bounds; }

 private:
  struct Face {
    Vector3 outward;
    float reach;
  };

  bool contains(Vector3 point) const;

  Bounds _bounds;
  std::vector<Face> _faces;
};

}  // namespace brisk
