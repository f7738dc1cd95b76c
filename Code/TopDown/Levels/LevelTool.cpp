/*
 * Converts a level to a definition and JSON text, and reads such text back, or writes a definition
 * as the rows of a room file. Export first collects tiles in grid index order, bottom row first,
 * and asRows relies on that order when it looks them up. Objects travel as ids, which a finder
 * turns back into pointers. Failures come back as the Left side of the result, with a message.
 */
#include "Code/TopDown/Levels/LevelTool.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "Code/Lib/Persistence/Json/JsonReader.h"
#include "Code/Lib/Persistence/Json/JsonSerializer.h"
#include "Code/TopDown/Levels/TileVisual.h"
#include "Code/TopDown/Levels/TopDownGameLevel.h"
#include "Code/TopDown/TopDownGameObj.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Unicode.h"

namespace brisk::topdown::LevelTool {
namespace {

// Only tiles, background, spawn point and height go into the definition; extra objects and enemies
// are not carried over.
JsonResult<TopDownGameLevelDefinition> definitionOf(const TopDownGameLevel& level) {
  if (!level.background()) return Left(level.name() + " has no background");
  std::vector<Handle<TileVisual>> tiles;
  for (int index = 0; index < grid::width * level.height(); ++index) {
    const Vector2Int cell = grid::cellAt(index);
    const TileEntry* entry = level.find(cell);
    if (!entry || !entry->template_())
      return Left(format("{0} has no tile at ({1}, {2})", level.name(), cell.x, cell.y));
    tiles.push_back(entry->template_());
  }
  return Right(TopDownGameLevelDefinition{level.guid(), level.spawnPoint(), level.height(), tiles, level.background()});
}

/// What a room file can hold as it stands: its id goes into the YAML unquoted.
bool isPlainName(std::string_view id) {
  // std::isalnum is undefined for negative values other than EOF, which a plain char can hold for
  // non-ASCII bytes, hence the cast.
  const auto isPlain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; };
  return !id.empty() && std::all_of(id.begin(), id.end(), isPlain);
}

std::string located(std::string_view problem, const JsonContents& at) {
  return format("{0}    [{1}]", problem, at.debugPreview());
}

Option<char> markOf(Handle<TileVisual> tile, const TopDownGameLevel::Legend& legend) {
  for (const auto& [mark, entry] : legend) {
    // The spawn mark is passed over even if its entry is bare, or ordinary cells with the same
    // tile could be written as further spawn points.
    const bool isBare = !entry.extraObject() && !entry.enemyUnitEntry() && mark[0] != TopDownGameLevel::spawnMark;
    if (isBare && entry.template_() == tile) return Some::a(mark[0]);
  }
  return None;
}

}  // namespace

// The returned finder owns a copy of the map, but the map holds raw pointers, so the finder must
// not be used after the room's objects are gone. If two objects share an id, the first one added
// is kept: background, then legend, then cells.
FindEngineObj finderFor(const TopDownGameLevel& room) {
  std::map<std::string, IEngineObjGuid*> known;
  const auto add = [&known](auto object) {
    if (object) known.emplace(object->guid(), object.get());
  };
  add(room.background());
  for (const TileEntry& entry : room.legend().values()) add(entry.template_());
  // An unset cell yields an empty entry, whose null tile is skipped by add.
  for (const TopDownGameLevel::Cell& cell : room.tiles()) add(cell.getOrElse({}).template_());
  return [known](const std::string& guid) { return known.contains(guid) ? Some::a(known.at(guid)) : None; };
}

JsonResult<std::string> exportLevel(const TopDownGameLevel& level) {
  // The serializer runs only if the definition is complete; otherwise map passes the message on.
  return definitionOf(level).map([&](const TopDownGameLevelDefinition& definition) {
    std::string text;
    JsonSingleValueSerializer(text).class_(
        [&](JsonClassSerializer& json) { definition.serialize(json, finderFor(level)); });
    return text;
  });
}

JsonResult<TopDownGameLevelDefinition> importLevel(std::string_view json, const FindEngineObj& finder) try {
  // This runs before the parser, and the offset of the first bad byte becomes the place shown in
  // the message.
  if (const auto malformed = unicode::firstMalformed(json)) {
    return Left(located("this is not UTF-8 text", JsonContents(json, *malformed)));
  }
  const auto read = JsonReader(finder).deserializeValue(JsonContents(json));
  if (read.isLeft()) return Left(read.left());
  // The reader also returns what it left unread. Spaces there are accepted, and anything else is
  // refused, so a second value after the level is not silently dropped.
  JsonContents rest = read.right().second;
  rest.skipSpaces();
  if (!rest.ended()) return Left(located("text follows the level", rest));
  return read.right().first.class_(TopDownGameLevelDefinition::deserialize);
} catch (const std::invalid_argument& repeatedField) {
  // The try block spans the whole function, so a std::invalid_argument thrown while reading
  // becomes an ordinary failure too.
  return Left(std::string(repeatedField.what()));
}

JsonResult<std::string> asRows(const TopDownGameLevelDefinition& definition, const TopDownGameLevel& room) {
  // This keeps the tile lookups below in range: 10 rows need exactly 130 tiles. The product is
  // taken in 64 bits because a height read from JSON could overflow an int. A negative height can
  // match no count.
  if (definition.tiles.count() != std::int64_t{grid::width} * definition.height) {
    return Left(format("{0} tiles do not make {1} rows", definition.tiles.count(), definition.height));
  }
  // The spawn point is measured in cells from the room's left edge, without the shift by halfWidth
  // that grid::cellOf adds. Rounding down matters below zero: -0.5 becomes -1 and is refused,
  // where truncation would give 0.
  const Vector2Int spawn = Vector2Int::floor(definition.spawnPoint);
  if (spawn.x < 0 || spawn.x >= grid::width || spawn.y < 0 || spawn.y >= definition.height) {
    return Left(format("the spawn point ({0}, {1}) lies outside the room", spawn.x, spawn.y));
  }
  if (!isPlainName(definition.id)) {
    return Left(format("the id \"{0}\" is no plain name of letters, digits, _ and -", definition.id));
  }
  std::string text = "_id: " + definition.id + "\nrows:\n";
  // A room file lists the top row first, while y = 0 is the bottom row, so y runs downwards.
  for (int y = definition.height - 1; y >= 0; --y) {
    text += "  - \"";
    for (int x = 0; x < grid::width; ++x) {
      const Handle<TileVisual> tile = definition.tiles[grid::indexOf({x, y})];
      const Option<char> mark = markOf(tile, room.legend());
      if (!mark) return Left("the legend has no character for a bare " + tile->guid());
      // The spawn mark takes the place of the tile's own character, yet the tile under it must
      // still have one in the legend to get this far.
      text += Vector2Int(x, y) == spawn ? TopDownGameLevel::spawnMark : *mark;
    }
    text += "\"\n";
  }
  return Right(text);
}

}  // namespace brisk::topdown::LevelTool
