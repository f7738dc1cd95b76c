/*
 * Checks that a Worker runs its jobs one after another on a thread other than the poster's, and
 * that its destructor waits for what is queued.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "Engine/Core/Worker.h"

namespace brisk {
namespace {

TEST(WorkerThreads, RunsJobsInOrderOffTheCallersThreadAndFinishesThemBeforeItGoes) {
  std::vector<int> done;
  std::atomic<int> onCallersThread = 0;
  {
    Worker worker;
    for (int job = 0; job < 100; ++job) {
      // The init capture takes the poster's id at the time of posting, not on the worker's thread.
      worker.post([&done, &onCallersThread, job, caller = std::this_thread::get_id()] {
        if (std::this_thread::get_id() == caller) ++onCallersThread;
        done.push_back(job);
      });
    }
    // The vector has no lock: it can be read below because finish has waited for the jobs.
    worker.finish();
    EXPECT_EQ(done.size(), 100U);
    // A job posted from a job runs after it.
    worker.post([&] { worker.post([&done] { done.push_back(-1); }); });
  }
  EXPECT_EQ(done.size(), 101U);
  EXPECT_EQ(done.back(), -1);
  // Leaves out the final -1, which is smaller than the 99 before it.
  EXPECT_TRUE(std::is_sorted(done.begin(), done.end() - 1));
  EXPECT_EQ(onCallersThread, 0);
}

}  // namespace
}  // namespace brisk
