#include "Code/TopDown/Units/Gun.h"

#include <fmt/core.h>

#include "Engine/Assets/ContentCheck.h"

namespace brisk::topdown {
namespace {

/// A volley of `quantities::SpawnedAtOnce::most` shots every quarter of a second: five shooters that fire so in one
/// room keep the top-down play-test within the frame budget of 8 ms, where at every frame they take 16 ms.
constexpr float mostShotsEachSecond = 96;

}  // namespace

void Gun::check(ContentCheck& check) const {
  // What lies outside either bound is the markers' to refuse.
  if (_attackInterval < static_cast<float>(quantities::Interval::least) || _projectilesCount <= 0 ||
      _projectilesCount > quantities::SpawnedAtOnce::most) {
    return;
  }
  const float shotsEachSecond = static_cast<float>(_projectilesCount) / _attackInterval;
  if (shotsEachSecond > mostShotsEachSecond) {
    check.failField("_projectilesCount",
                    fmt::format("{} every {:g} seconds is {:g} shots a second", _projectilesCount, _attackInterval,
                                shotsEachSecond),
                    fmt::format("{:g} shots a second at most", mostShotsEachSecond));
  }
}

}  // namespace brisk::topdown
