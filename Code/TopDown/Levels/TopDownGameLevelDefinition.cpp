/*
 * Converts a level's tiles to and from JSON objects with short keys. Both directions must agree on
 * each key and its type, or a written level cannot be read back.
 */
#include "Code/TopDown/Levels/TopDownGameLevelDefinition.h"

#include "Code/Lib/Persistence/Json/JsonSerializer.h"
#include "Code/TopDown/Levels/TileVisual.h"
#include "Code/TopDown/TopDownGameObj.h"

namespace brisk::topdown {

// Each result is checked before the next field is read, so `right()` is only taken from results
// that succeeded. The background comes last, and `map` passes its failure on.
JsonResult<TopDownGameLevelDefinition> TopDownGameLevelDefinition::deserialize(const JsonClass& json) {
  const auto id = json.str("i");
  if (id.isLeft()) return Left(id.left());
  const auto spawnPoint = json.vector2("sp");
  if (spawnPoint.isLeft()) return Left(spawnPoint.left());
  const auto height = json.int_("h");
  if (height.isLeft()) return Left(height.left());
  const auto tiles = json.array("t", &JsonValue::engineObj<TileVisual>);
  if (tiles.isLeft()) return Left(tiles.left());
  return json.engineObj<TopDownGameObj>("b").map([&](Handle<TopDownGameObj> background) {
    return TopDownGameLevelDefinition{id.right(), spawnPoint.right(), height.right(), tiles.right(), background};
  });
}

void TopDownGameLevelDefinition::serialize(JsonClassSerializer& json, const FindEngineObj& finder) const {
  json.str("i", id);
  json.vector2("sp", spawnPoint);
  json.number("h", height);
  json.array("t", tiles,
             [&](Handle<TileVisual> tile, JsonSingleValueSerializer& item) { item.engineObj(tile, finder); });
  json.engineObj("b", background, finder);
}

}  // namespace brisk::topdown
