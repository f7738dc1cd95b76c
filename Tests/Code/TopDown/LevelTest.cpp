/*
 * Draws small rooms as rows of text and checks how they are read, validated, searched for paths,
 * turned into JSON and back, and edited. The first string is the top row while coordinates count
 * from the bottom left, so in a room of 4 rows the second string is y = 2. Refusals and findings
 * are compared by their wording, so rewording a message breaks these tests.
 */
#include "Code/TopDown/Levels/LevelTool.h"
#include "Code/TopDown/Levels/TileVisual.h"
#include "Code/TopDown/Units/TopDownGameEnemyUnitEntry.h"
#include "Tests/Code/TopDown/RoomFixture.h"

namespace brisk::topdown {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Result = TopDownGameLevel::PathfindResult;

class LevelTest : public RoomTest {
 protected:
  // Puts each finding on a line of its own, so an empty string means that validate had nothing to
  // report.
  std::string findingsIn(const Rows& rows) {
    std::string all;
    for (const Error& finding : room(rows)->validate(false)) all += finding.asString() + "\n";
    return all;
  }

  const Rows small{"######G######", "#.~~.x......#", "#..@........#", "#############"};
};

TEST_F(LevelTest, RowsAreReadFromTheBottom) {
  const auto level = room(small);
  EXPECT_EQ(level->height(), 4);
  // The '@' is in column 3 of row 1. Here x counts from the middle column, 3 - 6 = -3, and y is
  // the middle of the row, 1 + 0.5.
  EXPECT_EQ(level->spawnPosition(), Vector2(-3, 1.5F));
  EXPECT_TRUE(level->find({5, 2})->enemyUnitEntry());
  EXPECT_TRUE(level->find({2, 2})->blocksWalking());
  EXPECT_FALSE(level->find({2, 2})->blocksProjectiles());

  EXPECT_THAT(mistakesIn(roomYaml({"####"})), HasSubstr("Broken.yaml:5: a row has 13 characters, not 4"));
  EXPECT_THAT(mistakesIn(roomYaml({"######?######"})), HasSubstr("does not say what '?' is"));
}

TEST_F(LevelTest, TheCheckFindsRoomsThatCannotBeFinished) {
  EXPECT_EQ(findingsIn(small), "");
  // The '~' around this enemy stops walkers but lets shots through, so nothing is found. The next
  // room has '#' in the same places, and there the enemy is out of reach.
  EXPECT_EQ(findingsIn({"######G######", "#x~.........#", "#~~@........#", "#############"}), "");
  EXPECT_THAT(findingsIn({"######G######", "#x#.........#", "###@........#", "#############"}),
              HasSubstr("row 2 from the top, column 2: the enemy cannot be shot"));
  EXPECT_THAT(findingsIn({"######G######", "#~~~~~~~~~~~#", "#..@........#", "#############"}),
              HasSubstr("no EndGate"));
  EXPECT_THAT(findingsIn({"######G######", "#..@.........", "#############"}), HasSubstr("has a gap"));
  EXPECT_THAT(findingsIn({"######G######", "#..@...._...#", "#############"}), HasSubstr("has no tile"));
  EXPECT_THAT(findingsIn({"######G######", "#...........#", "#############"}), HasSubstr("start on free floor"));
}

TEST_F(LevelTest, PathsGoAroundWallsOrAsNearAsTheyCan) {
  const auto level = room({"....#.#......", ".#...#.......", ".#..........."});
  TopDownGameLevel::Path path;
  // A path leaves out its start, ends with the target and goes from side to side, not diagonally.
  EXPECT_EQ(level->pathfind({0, 1}, {2, 1}, path, false), Result::Success);
  EXPECT_THAT(path, ElementsAre(Vector2Int(0, 2), Vector2Int(1, 2), Vector2Int(2, 2), Vector2Int(2, 1)));
  // A start outside the room leaves the path as the call before filled it, still 4 cells long.
  EXPECT_EQ(level->pathfind({-1, 0}, {2, 1}, path, false), Result::Error);
  EXPECT_EQ(path.size(), 4U);
  EXPECT_EQ(level->pathfind({0, 1}, {2, 1}, path, true), Result::Success);
  EXPECT_THAT(path, ElementsAre(Vector2Int(1, 1), Vector2Int(2, 1)));

  // Walls close (5, 2) in from below and from both sides. The start is two steps from it and no
  // reachable cell is nearer, so the path is empty. From (9, 2), four steps away, it pays to walk
  // to (7, 2), which is two away.
  EXPECT_EQ(level->pathfind({5, 0}, {5, 2}, path, false), Result::Partial);
  EXPECT_THAT(path, IsEmpty());
  EXPECT_EQ(level->pathfind({9, 2}, {5, 2}, path, false), Result::Partial);
  EXPECT_EQ(path.back(), Vector2Int(7, 2));
  EXPECT_EQ(level->pathfind({7, 0}, {9, 1}, path, false, /*onlyStraight=*/true), Result::Partial);
  EXPECT_THAT(path, ElementsAre(Vector2Int(8, 0), Vector2Int(9, 0)));
  EXPECT_EQ(level->pathfind({3, 0}, {3, 0}, path, false), Result::Success);
  EXPECT_THAT(path, IsEmpty());
}

TEST_F(LevelTest, JsonReadsBackEqual) {
  const auto level = room(small);
  // The JSON has two decimals, so 3.456 comes back as 3.46. This x counts from the left edge,
  // unlike that of spawnPosition, which puts the '@' in column 3 below.
  level->setSpawnPoint({3.456F, 1.5F});
  const std::string json = LevelTool::exportLevel(*level).right();
  EXPECT_THAT(json, testing::StartsWith(R"({"i":"test","sp":{"x":3.46,"y":1.50},"h":4,"t":["stone",)"));

  const auto read = LevelTool::importLevel(json, LevelTool::finderFor(*level)).right();
  EXPECT_EQ(read.spawnPoint, Vector2(3.46F, 1.5F));
  EXPECT_EQ(read.background, level->background());
  // The gate and the enemy are not in the rows that come back: 'G' has become '=' and 'x' has
  // become '.'.
  EXPECT_EQ(LevelTool::asRows(read, *level).right(), R"(_id: test
rows:
  - "######=######"
  - "#.~~........#"
  - "#..@........#"
  - "#############"
)");
}

TEST_F(LevelTest, TheToolRefusesWhatIsMissing) {
  EXPECT_THAT(LevelTool::exportLevel(*room({"......_......"})).left(), HasSubstr("no tile at (6, 0)"));
  const auto level = room(small);
  for (const char* json : {R"({"i":"a","sp":{"x":1,"y":1},"t":[],"b":"forest"})", R"({"i":"a","i":"b"})", "[",
                           R"({"i":"a","sp":{"x":1,"y":1},"h":1,"t":["lava"],"b":"forest"})"}) {
    EXPECT_TRUE(LevelTool::importLevel(json, LevelTool::finderFor(*level)).isLeft()) << json;
  }
  auto outside = LevelTool::importLevel(LevelTool::exportLevel(*level).right(), LevelTool::finderFor(*level)).right();
  // The room has rows 0 to 3, so 4.5 falls in row 4, the first one above it.
  outside.spawnPoint = {6.5F, 4.5F};
  EXPECT_EQ(LevelTool::asRows(outside, *level).left(), "the spawn point (6, 4) lies outside the room");
}

TEST_F(LevelTest, TheToolRefusesOddTextSayingWhereAndAnIdThatIsNoPlainName) {
  const auto level = room(small);
  const std::string json = LevelTool::exportLevel(*level).right();
  const auto import = [&](const std::string& text) {
    return LevelTool::importLevel(text, LevelTool::finderFor(*level));
  };
  EXPECT_TRUE(import(json + " \n").isRight());
  EXPECT_THAT(import(json + " {}").left(), HasSubstr("text follows the level    [..."));
  // Eight characters in is the middle of the id, and the byte 0xff occurs nowhere in UTF-8.
  EXPECT_THAT(import(json.substr(0, 8) + "\xff" + json.substr(8)).left(), HasSubstr("is not UTF-8 text    [..."));

  struct Case {
    std::string id;
    bool isPlain;
  };
  // The import takes each id as it is written, with its line break or backslash. The rule for
  // plain names is held by asRows, which puts the id into YAML, where the second one would add a
  // legend line of its own.
  const Case cases[] = {
      {"hall_2-b", true}, {"a\nlegend: {x: injected}", false}, {"a\\\"b", false}, {"", false}, {"Düne", false}};
  for (const Case& each : cases) {
    std::string withId = json;
    withId.replace(withId.find("\"test\""), 6, "\"" + each.id + "\"");
    const auto read = import(withId);
    ASSERT_TRUE(read.isRight()) << each.id;
    EXPECT_EQ(read.right().id, each.id);
    EXPECT_EQ(LevelTool::asRows(read.right(), *level).isRight(), each.isPlain) << each.id;
  }
}

TEST_F(LevelTest, EditingKeepsRowsWholeAndCellsSingle) {
  const auto level = room(small);
  for (int i = 0; i < 2; ++i) level->addHeight();
  EXPECT_EQ(level->find({0, 5}), nullptr);
  for (int i = 0; i < 2; ++i) level->removeHeight();
  EXPECT_EQ(level->height(), 5);
  EXPECT_EQ(level->tiles().size(), 65U);

  TileEntry entry = *level->find({5, 2});
  EXPECT_EQ(TopDownGameEnemyUnitEntry{entry.enemyUnitEntry()}.float1Label(), "Damage");
  const auto gate = level->find({6, 3})->extraObject();
  // The entry that withExtraObject returns still has its enemy, whereas setExtraObject removes the
  // enemy from the entry it changes.
  EXPECT_TRUE(entry.withExtraObject(gate).enemyUnitEntry());
  entry.setExtraObject(gate);
  EXPECT_FALSE(entry.enemyUnitEntry());
}

TEST_F(LevelTest, NeighbourRulesHoldUnderAnyRotationThatTheyAllow) {
  // The water will lie above the tile, at (0, 1), while the rules ask about (1, 0). Any holds once
  // its rule is turned to face the water, and Unturned may not turn. Dry has no white list, so it
  // wants a side without water and finds one by turning. Never has no rules and stays hidden.
  const auto tile = spawn<TileVisual>(R"(
TileVisual:
  _id: shore
  _rules:
    - {_toEnable: [Any], _rules: [{_key: [1, 0], _value: {_whiteList: true, _tiles: [_tile: TopDown/Tiles/Water]}}]}
    - _toEnable: [Unturned]
      _rules: [{_key: [1, 0], _value: {_whiteList: true, _tiles: [{_tile: TopDown/Tiles/Water, _rotateCW: false}]}}]
    - {_toEnable: [Dry], _rules: [{_key: [1, 0], _value: {_tiles: [_tile: TopDown/Tiles/Water]}}]}
    - {_toEnable: [Never]}
children: {Any: {}, Unturned: {}, Dry: {}, Never: {}}
)");
  PlacedTiles all;
  all.set({0, 0}, tile);
  for (const Vector2Int side : grid::sides) all.set(side, {});
  all.set({0, 1}, instantiate(Content::load<TileVisual>("TopDown/Tiles/Water")));
  TopDownGameData::updateAllTiles(all);

  std::vector<std::string> shown;
  for (const SceneObject* part : tile->owner().children()) {
    if (part->active()) shown.push_back(part->name());
  }
  EXPECT_THAT(shown, ElementsAre("Any", "Dry"));
}

}  // namespace
}  // namespace brisk::topdown
