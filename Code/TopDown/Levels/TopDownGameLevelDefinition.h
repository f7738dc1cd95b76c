#pragma once

#include <string>

#include "Code/Lib/Persistence/Json/JsonValue.h"

namespace brisk {
class JsonClassSerializer;
}

namespace brisk::topdown {

class TileVisual;
class TopDownGameObj;

/// A level's tiles in the level tool's exchange format, which knows neither enemies nor extra objects.
struct TopDownGameLevelDefinition {
  /// Stops at the first field that is wrong.
  static JsonResult<TopDownGameLevelDefinition> deserialize(const JsonClass& json);
  /// Writes the fields into an object that the caller opens and closes.
  void serialize(JsonClassSerializer& json, const FindEngineObj& finder) const;

  std::string id;
  Vector2 spawnPoint;
  int height = 0;
  /// Row by row from the bottom.
  ReadOnlyList<Handle<TileVisual>> tiles;
  Handle<TopDownGameObj> background;
};

}  // namespace brisk::topdown
