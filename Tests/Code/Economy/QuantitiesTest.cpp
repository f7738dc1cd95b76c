/*
 * Runs the shared edge check over the quantity types of the economy code.
 */
#include "Code/Economy/Quantities.h"
#include "Tests/Support/QuantityEdges.h"

namespace brisk {
namespace {

// Each type is passed together with its name as text, and the two must match for a failure to
// point to the right type.
TEST_F(QuantityEdgesTest, EachKindOfTheShellTakesItsLeastAndItsMostAndNothingBeyond) {
  using namespace quantities;
  expectEdgesOf<Currency>("Currency");
  expectEdgesOf<Weight>("Weight");
  expectEdgesOf<Distance>("Distance");
  expectEdgesOf<Sight>("Sight");
  expectEdgesOf<RoadWidth>("RoadWidth");
  expectEdgesOf<Spacing>("Spacing");
  expectEdgesOf<Speed>("Speed");
  expectEdgesOf<SpeedChange>("SpeedChange");
  expectEdgesOf<SpeedOrStill>("SpeedOrStill");
  expectEdgesOf<Reach>("Reach");
  expectEdgesOf<Fraction>("Fraction");
  expectEdgesOf<SpawnedAtOnce>("SpawnedAtOnce");
}

}  // namespace
}  // namespace brisk
