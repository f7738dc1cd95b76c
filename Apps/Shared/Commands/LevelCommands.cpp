/*
 * Carries rooms to and from level JSON with two commands built on `LevelTool`. Exporting writes a
 * loaded room to a file; importing prints rows of text and leaves the room file itself alone.
 * Failed conversions come back as the left side of a result and are thrown as exceptions.
 */
#include <stdexcept>

#include "Apps/Shared/CommandLine.h"
#include "Apps/Shared/Commands/ContentCommand.h"
#include "Code/TopDown/Levels/LevelTool.h"
#include "Code/TopDown/Levels/TopDownGameLevel.h"
#include "Engine/Assets/Content.h"

namespace brisk::topdown {
namespace {

template <class A>
A orThrow(const JsonResult<A>& result) {
  // Left holds the error message, right the value.
  if (result.isLeft()) throw std::runtime_error(result.left());
  return result.right();
}

int exportLevel(CommandLine& arguments) {
  const auto room = Content::load<TopDownGameLevel>(arguments.takeWord("ROOM"));
  const std::string path = arguments.takeWord("FILE");
  arguments.requireEmpty();
  // The JSON is complete before the output is touched, so a failed export leaves an existing file
  // as it was.
  ContentCommand::writeOutput(path, orThrow(LevelTool::exportLevel(*room)) + "\n");
  return 0;
}

int importLevel(CommandLine& arguments) {
  // The words come in the opposite order to `exportLevel`: first FILE, then ROOM.
  const std::string json = ContentCommand::readInput(arguments.takeWord("FILE"));
  const auto room = Content::load<TopDownGameLevel>(arguments.takeWord("ROOM"));
  arguments.requireEmpty();
  // The same room serves twice: here to find the tiles that the JSON refers to, and below to write
  // them as rows.
  const auto definition = LevelTool::importLevel(json, LevelTool::finderFor(*room));
  if (definition.isLeft()) {
    throw std::runtime_error("This is no level JSON made of the tiles of " + room->name() + ": " + definition.left());
  }
  ContentCommand::writeOutput("-", orThrow(LevelTool::asRows(definition.right(), *room)));
  return 0;
}

const ContentCommand exportCommand{
    "export-level", "ROOM FILE", "write a top-down room's tiles as level JSON, which holds no enemies, gate or objects",
    exportLevel};
const ContentCommand importCommand{"import-level", "FILE ROOM",
                                   "print level JSON as rows to paste into a room file; ROOM lends its legend",
                                   importLevel};

}  // namespace
}  // namespace brisk::topdown
