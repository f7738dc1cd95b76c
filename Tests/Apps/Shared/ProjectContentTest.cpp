#include <gmock/gmock.h>

#include "Engine/Core/TextFile.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::Contains;
using testing::EndsWith;

class ProjectContentTest : public EngineTest {
 protected:
  /// Opens the project's content with `replacement` in place of the line of the file `id` that holds `line`.
  static void openWith(const std::string& id, const std::string& line, const std::string& replacement = {}) {
    Content::open(Content::defaultFolder());
    std::string yaml = TextFile::read(Content::defaultFolder() + "/" + id + ".yaml").value();
    const auto at = yaml.find(line);
    ASSERT_NE(at, std::string::npos) << id << " holds no " << line;
    const auto start = yaml.rfind('\n', at) + 1;
    yaml.replace(start, yaml.find('\n', at) - start, replacement);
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
    openWith(each.id, each.line);
    EXPECT_THAT(Content::checkAll(), Contains(EndsWith(each.missing))) << each.id;
  }
}

TEST_F(ProjectContentTest, ANegativePriceAndATextThatIsNoUtf8AreMistakesOnTheirLines) {
  struct Case {
    std::string id, line, replacement, mistake;
  };
  const Case cases[] = {
      {"Runner/Units/Dune", "_priceSoftCurrency", "  _priceSoftCurrency: -1200",
       "Runner/Units/Dune.yaml:5: _priceSoftCurrency must not be negative"},
      {"Common/Languages/German", "runner.unit.dune", "runner.unit.dune: Du\xc3ne",
       "Common/Languages/German.yaml:234: this line is not UTF-8 text"},
  };
  for (const Case& each : cases) {
    openWith(each.id, each.line, each.replacement);
    EXPECT_THAT(Content::checkAll(), Contains(EndsWith(each.mistake))) << each.id;
  }
}

}  // namespace
}  // namespace brisk
