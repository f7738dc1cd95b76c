#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Engine/Host/LogFile.h"
#include "Engine/Host/TemporaryFolder.h"

namespace brisk {
namespace {

std::string contentsOf(const std::string& path) {
  std::string text;
  std::getline(std::ifstream(path), text, '\0');
  return text;
}

TEST(LogFileTest, KeepsTheNewestLinesWithinItsBoundAcrossStarts) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/game.log";
  for (const char* line : {"one\n", "two\n", "three\n", "four\n", "5\n"}) LogFile(path, 10).write(line);
  EXPECT_EQ(contentsOf(path + ".1"), "three\n");
  EXPECT_EQ(contentsOf(path), "four\n5\n");

  LogFile(path, 10).write(std::string(50, 'x'));
  EXPECT_EQ(contentsOf(path).size(), 10U);
}

TEST(LogFileTest, APipeInItsPlaceIsLeftAlone) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/game.log";
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  LogFile(path, 10).write("one\n");
  EXPECT_TRUE(std::filesystem::is_fifo(path));
}

}  // namespace
}  // namespace brisk
