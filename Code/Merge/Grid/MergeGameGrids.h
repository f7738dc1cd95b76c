#pragma once

#include "Code/Merge/Grid/MergeGameGrid.h"

namespace brisk::merge {

/// The battlefield.
class MergeGameGrids final : public Component {
 public:
  Handle<MergeGameGrid> grid() const { return _grid; }
  Handle<MergeGameGrid> enemyGrid() const { return _enemyGrid; }
  /// The close-up of a first merge. Its parent is moved to the cell.
  Handle<SceneObject> firstMergeCameraPos() const { return _firstMergeCameraPos; }
  Handle<SceneObject> firstMergeCameraParentPos() const { return _firstMergeCameraParentPos; }

 private:
  Handle<MergeGameGrid> _grid;
  Handle<MergeGameGrid> _enemyGrid;
  Handle<SceneObject> _firstMergeCameraPos;
  Handle<SceneObject> _firstMergeCameraParentPos;
  AUTHORED_FIELDS(_grid, _enemyGrid, _firstMergeCameraPos, _firstMergeCameraParentPos);
};

}  // namespace brisk::merge
