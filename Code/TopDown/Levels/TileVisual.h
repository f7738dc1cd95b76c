#pragma once

#include <vector>

#include "Code/Lib/Persistence/Json/IEngineObjGuid.h"
#include "Code/TopDown/Levels/PlacedCollider.h"
#include "Code/TopDown/Levels/TileRules.h"
#include "Engine/Scene/Component.h"

namespace brisk {
class Material;
class Renderer;
}  // namespace brisk

namespace brisk::topdown {

/// The floor, wall or water of one cell.
class TileVisual final : public Component, public IEngineObjGuid {
 public:
  /// A placed tile, as collision queries find it.
  class Init final : public PlacedCollider {
   public:
    Init(Handle<TileVisual> backing, const Physics2DInstance& p2d, const ITracker& tracker, Vector2Int cell);

    Handle<TileVisual> backing() const { return _backing; }

   private:
    Handle<TileVisual> _backing;
  };

  const std::string& guid() const override { return _id; }
  /// A tile that has one stops whoever walks.
  const MaybeCollider& maybeCollider() const { return _maybeCollider; }
  /// Of a tile with a collider: whether it stops shots too.
  bool blocksProjectiles() const { return _blocksProjectiles; }

  /// Picks the variants, always the same ones for a cell.
  void applyCommonThings(Vector2Int cell) const;
  /// For the level tool: switches parts on or off by the neighbour rules.
  void apply(const PlacedTiles& all, Vector2Int cell) const;

 private:
  struct RandomMaterial {
    std::vector<Handle<Material>> _materials;
    Handle<Renderer> _renderer;
    AUTHORED_FIELDS(_materials, mayBeUnset(_renderer));
  };

  std::string _id;
  MaybeCollider _maybeCollider;
  bool _blocksProjectiles = true;
  std::vector<RandomMaterial> _randomMaterials;
  std::vector<Handle<SceneObject>> _random90Rotations;
  std::vector<Handle<SceneObject>> _enableOnlyOne;
  std::vector<RuleEntry> _rules;
  AUTHORED_FIELDS(nonEmpty(_id), _maybeCollider, _blocksProjectiles, _randomMaterials, _random90Rotations,
                  _enableOnlyOne, _rules);
};

}  // namespace brisk::topdown
