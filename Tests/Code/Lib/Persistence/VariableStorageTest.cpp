/*
 * Loads a variable reference from content and checks that its name can be watched before a value
 * is stored under it.
 */
#include "Code/Lib/Persistence/VariableStorage.h"
#include "Engine/Assets/Register.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

struct Gauge : Component {
  VariableRef _shows;
  AUTHORED_FIELDS(_shows);
};
REGISTER_KIND(Component, Gauge);

using Variables = EngineTest;

TEST_F(Variables, ContentNamesOneThatCanBeWatchedBeforeItIsSet) {
  const VariableRef shown = spawn<Gauge>("Gauge: {_shows: {_name: fuel, _isGlobal: true}}")->_shows;
  const VariableStorage storage;
  // Fetched before the first write, so it has to follow the name instead of keeping what it found.
  const auto watched = storage.floats.get(shown.name());
  storage.floats.set("fuel", 0.5F);
  EXPECT_EQ(watched.value(), Some::a(0.5F));
  EXPECT_TRUE(shown.isGlobal());
}

}  // namespace
}  // namespace brisk
