#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace brisk {

/// Runs jobs that may cost without bound, such as drawing a file that anyone may have written, each in a child process
/// of its own under limits, and tells what each cost. A job that aborts, or runs out of memory or time, ends only its
/// child.
namespace ChildTrial {

/// What a job may cost. A child is stopped at four times its processor time, and its allocations fail at twice its
/// memory, so that by how much a job passes them can be told.
struct Limits {
  double processorMs = 0;
  /// Beyond what the child holds as its job begins.
  double megabytes = 0;
};

struct Cost {
  enum class End {
    Finished,
    /// The job threw, or the child ended otherwise than by its limits: `failure` says how.
    Failed,
    /// At four times the limit of processor time.
    Stopped,
    /// It neither finished nor used processor time for long, as when it waits on a lock that no thread of the child
    /// holds any more.
    Stuck,
  };
  End end = End::Finished;
  double processorMs = 0;
  /// The most that it held beyond what it held as the job began.
  double megabytes = 0;
  std::string failure;

  /// What passes `limits`, as "takes 12 ms of processor time, more than the 10 allowed"; empty when it is within them.
  std::string misfit(Limits limits) const;
};

/// Each job runs in a child forked from this process, as many at once as there are processors, up to 8. The child
/// holds only the thread that forked it, so a job must not wait on anything that another thread of this process does.
std::vector<Cost> run(std::span<const std::function<void()>> jobs, Limits limits);

}  // namespace ChildTrial
}  // namespace brisk
