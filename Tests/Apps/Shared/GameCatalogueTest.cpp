#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Apps/Shared/GameCatalogue.h"

namespace brisk {
namespace {

// CMake, ./run and the tools know the games through Tools/list-games; the programs must know the same ones.
TEST(GameCatalogueTest, ListsTheGamesThatTheToolsRead) {
  FILE* reader = popen("Tools/list-games", "r");
  ASSERT_NE(reader, nullptr);
  std::string read;
  for (int c = 0; (c = std::fgetc(reader)) != EOF;) read += static_cast<char>(c);
  ASSERT_EQ(pclose(reader), 0) << read;

  std::string listed;
  for (const ListedGame& game : listedGames()) listed += std::string(game.name) + " " + std::string(game.folder) + "\n";
  EXPECT_EQ(listed, read);
}

TEST(GameCatalogueTest, AProgramsUsageNamesEveryGame) {
  const std::string usage = withGameNames("GAME is {games}, or the id of a scene.");
  EXPECT_EQ(usage.find("{games}"), std::string::npos) << usage;
  for (const ListedGame& game : listedGames()) EXPECT_NE(usage.find(game.name), std::string::npos) << usage;
  EXPECT_NE(usage.find(" or "), std::string::npos) << usage;
}

}  // namespace
}  // namespace brisk
