#pragma once

#include <vector>

#include "Engine/Core/Vector2.h"
#include "Engine/Scene/Handle.h"

namespace brisk {
class SceneObject;
}  // namespace brisk

namespace brisk::tank {

class BlockField;
struct RunContext;

/// The blades that circle the tank and grind whatever they touch.
class Saws {
 public:
  Saws(RunContext& run, BlockField& blocks) : _run(run), _blocks(blocks) {}

  void update();
  int count() const { return static_cast<int>(_saws.size()); }

 private:
  void matchLevel();
  void grindAt(Vector2 point) const;

  RunContext& _run;
  BlockField& _blocks;
  std::vector<Handle<SceneObject>> _saws;
};

}  // namespace brisk::tank
