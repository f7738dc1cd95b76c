#pragma once

#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Engine/Assets/Asset.h"

namespace brisk::topdown {

class TileVisual;

/// A palette for the level tool.
class TileSet final : public Asset {
 public:
  const ReadOnlyList<Handle<TileVisual>>& tiles() const { return _tiles; }

 private:
  ReadOnlyList<Handle<TileVisual>> _tiles;
  AUTHORED_FIELDS(_tiles);
};

}  // namespace brisk::topdown
