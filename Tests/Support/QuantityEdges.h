#pragma once

#include <fmt/core.h>

#include <cmath>
#include <string>
#include <utility>

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Assets/Register.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {

/// An asset with one number of the kind `Bound`.
template <class Bound>
struct QuantityProbe : Asset {
  float _value = 0;
  AUTHORED_FIELDS(quantity<Bound>(_value));
};

/// Holds a kind's bounds to their edges: content may give its least and its most, and not the nearest float beyond
/// either, in a field of floats, as content gives most numbers.
class QuantityEdgesTest : public EngineTest {
 protected:
  template <class Bound>
  void expectEdgesOf(const std::string& kind) {
    static const Kind& probe = registerKind<Asset, QuantityProbe<Bound>>("QuantityProbe" + kind);
    const auto most = static_cast<float>(Bound::most);
    float least = 0;
    if constexpr (requires { Bound::least; }) least = static_cast<float>(Bound::least);
    if constexpr (requires { Bound::eitherSign; }) least = -most;
    const std::pair<float, bool> edges[]{
        {least, true},
        {most, true},
        {std::nextafter(least, -INFINITY), false},
        {std::nextafter(most, INFINITY), false},
    };
    for (const auto& [value, isAllowed] : edges) {
      const std::string mistakes = mistakesIn(fmt::format("{{asset: {}, _value: {}}}", probe.name, value));
      EXPECT_EQ(mistakes.empty(), isAllowed) << kind << ": " << fmt::format("{}", value) << ": " << mistakes;
    }
  }
};

}  // namespace brisk
