#pragma once

#include "Engine/Render/Effects/Ribbon.h"

namespace brisk {

/// A band through given points, which are in its object's space unless `_space` says otherwise.
class Line : public Ribbon {
 public:
  const std::vector<Vector3>& positions() const { return _positions; }
  void setPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }

  std::vector<Vector3> path() const override;

 private:
  std::vector<Vector3> _positions;
  EffectSpace _space = EffectSpace::Local;
  AUTHORED_FIELDS_AFTER(Ribbon, _positions, _space);
};

}  // namespace brisk
