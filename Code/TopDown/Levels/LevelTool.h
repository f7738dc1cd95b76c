#pragma once

#include <string>
#include <string_view>

#include "Code/TopDown/Levels/TopDownGameLevelDefinition.h"

namespace brisk::topdown {

class TopDownGameLevel;

/// Carries levels to and from their JSON form. The running game uses none of this. Each operation answers why it
/// failed, or its result.
namespace LevelTool {

/// Knows the background of `room` and the tiles of its cells and legend.
FindEngineObj finderFor(const TopDownGameLevel& room);

/// Refuses a level that lacks a tile or its background, which could not be read back.
JsonResult<std::string> exportLevel(const TopDownGameLevel& level);

/// Refuses text that is not UTF-8, and text after the level, saying where. Strings keep their backslashes as they
/// stand.
JsonResult<TopDownGameLevelDefinition> importLevel(std::string_view json, const FindEngineObj& finder);

/// The `_id` and `rows` of a room file, in the characters that `room`'s legend has for bare tiles. An id must be a
/// plain name, or it could add keys to the file.
JsonResult<std::string> asRows(const TopDownGameLevelDefinition& definition, const TopDownGameLevel& room);

}  // namespace LevelTool

}  // namespace brisk::topdown
