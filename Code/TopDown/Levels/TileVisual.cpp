/*
 * Sets up a placed tile: its collider is registered first, then its look is chosen from the cell's
 * coordinates. Neighbour rules are applied separately, through apply().
 */
#include "Code/TopDown/Levels/TileVisual.h"

#include "Code/Lib/Functional/Exts/RandomChoice.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::topdown {
namespace {

// The list must not be empty, since the index is taken from its size.
template <class T>
Handle<T> variantFor(Vector2Int cell, const std::vector<Handle<T>>& variants) {
  return variants[Exts::getRandomIndexInArray2D(cell.x, cell.y, static_cast<int>(variants.size()))];
}

}  // namespace

REGISTER_KIND(Component, TileVisual);

TileVisual::Init::Init(Handle<TileVisual> backing, const Physics2DInstance& p2d, const ITracker& tracker,
                       Vector2Int cell)
    : PlacedCollider(backing->_maybeCollider, p2d, tracker), _backing(backing) {
  backing->applyCommonThings(cell);
}

void TileVisual::applyCommonThings(Vector2Int cell) const {
  for (const auto& [materials, renderer] : _randomMaterials) {
    if (renderer && !materials.empty()) renderer->setSharedMaterial(variantFor(cell, materials));
  }
  const auto quarterTurns = static_cast<float>(Exts::getRandomIndexInArray2D(cell.x, cell.y, 4));
  // The angle is set and not added, so a repeated call gives the same result. Index 3 gives 270
  // degrees.
  for (const auto part : _random90Rotations) part->setLocalEulerAngles({0, 90 * quarterTurns, 0});
  // With fewer than two parts there is no choice, and a single part keeps the state it has.
  if (_enableOnlyOne.size() < 2) return;
  const auto shown = variantFor(cell, _enableOnlyOne);
  for (const auto variant : _enableOnlyOne) variant->setActive(variant == shown);
}

void TileVisual::apply(const PlacedTiles& all, Vector2Int cell) const {
  // Entries run in order, so for a part listed in several of them the last one decides.
  for (const RuleEntry& rule : _rules) rule.apply(all, cell);
}

}  // namespace brisk::topdown
