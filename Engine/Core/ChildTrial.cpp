/*
 * Forks a child for each job and measures it from outside. The child writes two things into a
 * pipe: the memory it holds before the job, as a first line, and then how the job ended. `run`
 * polls the pipes of several children and gathers what they say; once a pipe closes, or patience
 * runs out, `costOf` reaps the child and joins that text with the kernel's account of its time and
 * memory. `misfit` then puts into words what passed the limits.
 */
#include "Engine/Core/ChildTrial.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <string_view>
#include <system_error>
#include <thread>

namespace brisk::ChildTrial {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double bytesPerMegabyte = 1024.0 * 1024.0;
constexpr std::size_t mostAtOnce = 8;
/// How far beyond its limits a child may go, so that by how much it passes them can be told.
constexpr double timeStoppedAt = 4;
constexpr double memoryRefusedAt = 2;

/// What this process maps and holds, in bytes.
struct Memory {
  double mapped = 0;
  double resident = 0;
};

Memory memoryOfSelf() {
  std::ifstream statm("/proc/self/statm");
  double mappedPages = 0;
  double residentPages = 0;
  statm >> mappedPages >> residentPages;
  const auto page = static_cast<double>(sysconf(_SC_PAGESIZE));
  return {mappedPages * page, residentPages * page};
}

void writeAll(int out, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(out, text.data(), text.size());
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

/// In the child. It tells the parent what it holds before the job, and then how the job ended.
[[noreturn]] void runChild(const std::function<void()>& job, Limits limits, int out) {
  // Signal masks and handlers survive a fork. With SIGPROF blocked or handled, the timer below
  // would not end the child.
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_UNBLOCK, &all, nullptr);
  std::signal(SIGPROF, SIG_DFL);

  // Beyond what is mapped already, so that a sanitizer's reservations, made at the start, do not count.
  const Memory before = memoryOfSelf();
  // With 300 MB mapped and a limit of 100, mappings may grow to 300 + 2 * 100 = 500 MB before
  // allocations fail.
  const auto mostMapped = static_cast<rlim_t>(before.mapped + memoryRefusedAt * limits.megabytes * bytesPerMegabyte);
  const rlimit memory{mostMapped, mostMapped};
  setrlimit(RLIMIT_AS, &memory);
  // The peak that the child took over from this process would otherwise stand for its own.
  std::ofstream("/proc/self/clear_refs") << "5";
  // The newline ends the figure that `costOf` subtracts from the peak, so this has to be written
  // before the job runs.
  writeAll(out, fmt::format("{}\n", memoryOfSelf().resident));

  const auto microseconds = static_cast<long>(timeStoppedAt * limits.processorMs * 1000);
  itimerval timer{};
  timer.it_value.tv_sec = microseconds / 1'000'000;
  // The microseconds must stay below a million: a limit of 400 ms gives 1.6 s, set as 1 s and
  // 600,000 microseconds.
  timer.it_value.tv_usec = microseconds % 1'000'000;
  // Counts only processor time, user and system, so a job that sleeps or waits never sets it off;
  // `run` ends such a child by its own patience.
  setitimer(ITIMER_PROF, &timer, nullptr);

  std::string result = "finished";
  try {
    job();
  } catch (const std::exception& failure) {
    result = std::string("it threw: ") + failure.what();
  } catch (...) {
    result = "it threw";
  }
  writeAll(out, result);
  // Leaves without running exit handlers or flushing stdio buffers, both of which the child has as
  // copies from the parent.
  _exit(0);
}

struct Running {
  std::size_t job = 0;
  pid_t child = -1;
  int out = -1;
  Clock::time_point began;
  bool isStuck = false;
  // Everything read from the child's pipe so far: a line with its memory at the start, then the
  // result.
  std::string said;
};

Cost costOf(Running& running) {
  close(running.out);
  int status = 0;
  rusage usage{};
  // Waits for this child alone and gets its own usage, where `getrusage` would add up that of all
  // children. It is repeated when a signal interrupts it.
  while (wait4(running.child, &status, 0, &usage) < 0 && errno == EINTR) {
  }

  Cost cost;
  const auto ms = [](timeval time) { return static_cast<double>(time.tv_sec) * 1000 + time.tv_usec / 1000.0; };
  cost.processorMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  const std::size_t firstLine = running.said.find('\n');
  // `atof` stops at the newline. A child that died before writing its first line leaves no
  // starting figure, so its whole peak counts.
  const double before = firstLine == std::string::npos ? 0 : std::atof(running.said.c_str());
  const std::string result = firstLine == std::string::npos ? std::string() : running.said.substr(firstLine + 1);
  // Linux gives `ru_maxrss` in kilobytes.
  const double peak = static_cast<double>(usage.ru_maxrss) * 1024;
  cost.megabytes = std::max(0.0, peak - before) / bytesPerMegabyte;

  // Asked first, because a stuck child was killed by `run` and would otherwise be told as one that
  // failed by SIGKILL.
  if (running.isStuck) {
    cost.end = Cost::End::Stuck;
  } else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGPROF) {
    cost.end = Cost::End::Stopped;
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && result == "finished") {
    cost.end = Cost::End::Finished;
  } else {
    cost.end = Cost::End::Failed;
    cost.failure = WIFSIGNALED(status)
                       ? fmt::format("it ended by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)))
                       : result;
  }
  return cost;
}

}  // namespace

std::string Cost::misfit(Limits limits) const {
  // What ran out of memory may fail in any way, a sanitizer's allocator even by stalling.
  if (megabytes > limits.megabytes) {
    return fmt::format("takes {:.0f} MB of memory{} (allowed: {:.0f} MB)", megabytes,
                       end == End::Finished ? "" : ", and does not finish", limits.megabytes);
  }
  switch (end) {
    case End::Stuck:
      return "does not end, nor use processor time for long";
    case End::Stopped:
      return fmt::format("takes more than {:.0f} ms of processor time, and was stopped there (allowed: {:.0f} ms)",
                         timeStoppedAt * limits.processorMs, limits.processorMs);
    case End::Failed:
      return "fails: " + failure;
    case End::Finished:
      break;
  }
  // A job may finish and still be too slow: with 100 allowed, one that took 250 ms was not
  // stopped, as that happens at 400.
  if (processorMs > limits.processorMs) {
    return fmt::format("takes {:.0f} ms of processor time (allowed: {:.0f} ms)", processorMs, limits.processorMs);
  }
  return {};
}

std::vector<Cost> run(std::span<const std::function<void()>> jobs, Limits limits) {
  std::vector<Cost> costs(jobs.size());
  // `hardware_concurrency` may answer 0 when the number is unknown; then jobs run one at a time.
  const std::size_t atOnce = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, mostAtOnce);
  // Waiting far longer than the limit: a child that is runnable but not run on a busy machine is not stuck.
  const auto patience = std::chrono::milliseconds(static_cast<long>(limits.processorMs * timeStoppedAt * 10) + 2'000);

  std::vector<Running> running;
  std::size_t next = 0;
  while (next < jobs.size() || !running.empty()) {
    for (; next < jobs.size() && running.size() < atOnce; ++next) {
      int ends[2];
      if (pipe2(ends, O_CLOEXEC) != 0) {
        costs[next] = {.end = Cost::End::Failed, .failure = std::string("no pipe: ") + std::strerror(errno)};
        continue;
      }
      const pid_t child = fork();
      if (child == 0) {
        close(ends[0]);
        // Never returns, so the child does not go on with the parent's loop and fork children
        // itself.
        runChild(jobs[next], limits, ends[1]);
      }
      // Must happen before the next fork. A write end still open here or in a later child would
      // keep the pipe from closing, and the end of this child would go unnoticed.
      close(ends[1]);
      if (child < 0) {
        close(ends[0]);
        costs[next] = {.end = Cost::End::Failed, .failure = std::string("no child: ") + std::strerror(errno)};
        continue;
      }
      running.push_back({.job = next, .child = child, .out = ends[0], .began = Clock::now()});
    }

    std::vector<pollfd> outs;
    for (const Running& each : running) outs.push_back({.fd = each.out, .events = POLLIN, .revents = 0});
    // Wakes up after 20 ms even if no child has written, so that patience is checked for silent
    // ones too.
    if (poll(outs.data(), outs.size(), 20) < 0 && errno != EINTR)
      throw std::system_error(errno, std::generic_category());

    // From the back, since an erased entry moves only those behind it, which are done; `outs[at]`
    // thus still belongs to `running[at]`.
    for (std::size_t at = running.size(); at-- > 0;) {
      Running& each = running[at];
      bool hasEnded = false;
      // Any event counts, as a closed pipe is reported by POLLHUP and not necessarily by POLLIN.
      // `read` then gives 0, which marks the end.
      if (outs[at].revents != 0) {
        char chunk[512];
        const ssize_t length = read(each.out, chunk, sizeof chunk);
        if (length > 0) each.said.append(chunk, static_cast<std::size_t>(length));
        hasEnded = length == 0 || (length < 0 && errno != EINTR && errno != EAGAIN);
      }
      if (!hasEnded && Clock::now() - each.began > patience) {
        kill(each.child, SIGKILL);
        each.isStuck = true;
        hasEnded = true;
      }
      if (!hasEnded) continue;
      // Stored by the job's index, so the costs come in the order of the jobs, whichever child
      // ends first.
      costs[each.job] = costOf(each);
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
  return costs;
}

}  // namespace brisk::ChildTrial
