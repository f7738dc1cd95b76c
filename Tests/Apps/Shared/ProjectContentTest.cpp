#include <gmock/gmock.h>

#include "Engine/Core/TextFile.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::Contains;
using testing::EndsWith;

class ProjectContentTest : public EngineTest {
 protected:
  /// Opens the project's content with the file `id` lacking the line that holds `line`.
  static void openWithout(const std::string& id, const std::string& line) {
    Content::open(Content::defaultFolder());
    std::string yaml = TextFile::read(Content::defaultFolder() + "/" + id + ".yaml").value();
    const auto at = yaml.find(line);
    ASSERT_NE(at, std::string::npos) << id << " holds no " << line;
    yaml.erase(at, yaml.find('\n', at) - at);
    Content::define(id, yaml);
  }
};

TEST_F(ProjectContentTest, ATableKeyedByAKindMustNameEveryKind) {
  struct Case {
    std::string id, line, missing;
  };
  const Case cases[] = {
      {"Tank/GameData", "FrontShooters: tank.gate.front", "Missing key `FrontShooters`"},
      {"Common/Screens/Shop", "HeadTop: shop.place.headTop", "Missing key `HeadTop`"},
  };
  for (const Case& each : cases) {
    openWithout(each.id, each.line);
    EXPECT_THAT(Content::checkAll(), Contains(EndsWith(each.missing))) << each.id;
  }
}

}  // namespace
}  // namespace brisk
