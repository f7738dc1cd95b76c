#include <filesystem>
#include <string>

#include "Engine/Core/TextFile.h"
#include "Tests/Fuzz/FuzzTargets.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

/// The fuzzers' seeds, and every input with which they once found a fault.
class FuzzCorpus : public EngineTest {
 protected:
  void replay(const std::string& folder, void (*target)(std::string_view)) {
    for (const auto& file : std::filesystem::directory_iterator("Tests/Fuzz/Corpus/" + folder)) {
      EXPECT_NO_THROW(target(TextFile::read(file.path()).value())) << file.path();
    }
  }
};

TEST_F(FuzzCorpus, Content) { replay("Content", fuzzContent); }
TEST_F(FuzzCorpus, Json) { replay("Json", fuzzJson); }
TEST_F(FuzzCorpus, Text) { replay("Text", fuzzText); }

}  // namespace
}  // namespace brisk
