#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Engine/Core/ChildTrial.h"

namespace brisk {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr ChildTrial::Limits limits{.processorMs = 100, .megabytes = 32};

/// Touches `megabytes` of fresh memory, a megabyte at a time, and keeps it.
void hold(int megabytes) {
  static std::vector<std::unique_ptr<char[]>> held;
  for (int each = 0; each < megabytes; ++each) {
    held.push_back(std::make_unique<char[]>(1 << 20));
    std::memset(held.back().get(), 1, 1 << 20);
  }
}

TEST(ChildTrial, EachJobEndsOnlyItsOwnChildAndIsToldWhatItCost) {
  volatile bool spin = true;
  const std::vector<std::function<void()>> jobs{
      [] { hold(8); },
      [] { throw std::runtime_error("broken"); },
      [] { std::abort(); },
      [&spin] {
        while (spin) {
        }
      },
      [] { hold(1000); },
  };
  const std::vector<ChildTrial::Cost> costs = ChildTrial::run(jobs, limits);
  ASSERT_EQ(costs.size(), jobs.size());

  EXPECT_EQ(costs[0].end, ChildTrial::Cost::End::Finished);
  // The figure is the job's peak over what the child held when it began, which the kernel may trim by a few
  // pages in between: 8 MB held reads as a little under 8 at worst, never as nothing.
  EXPECT_GT(costs[0].megabytes, 7);
  EXPECT_THAT(costs[0].misfit(limits), IsEmpty());
  EXPECT_THAT(costs[1].misfit(limits), HasSubstr("fails: it threw: broken"));
  EXPECT_THAT(costs[2].misfit(limits), HasSubstr("fails: it ended by signal 6"));
  EXPECT_EQ(costs[3].end, ChildTrial::Cost::End::Stopped);
  EXPECT_THAT(costs[3].misfit(limits), HasSubstr("more than 400 ms of processor time"));
  // Allocations fail at twice the limit, so the figure shows by how much it was passed.
  EXPECT_GT(costs[4].megabytes, limits.megabytes);
  EXPECT_THAT(costs[4].misfit(limits), HasSubstr("MB of memory, and does not finish (allowed: 32 MB)"));
}

}  // namespace
}  // namespace brisk
