#pragma once

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <vector>

namespace brisk {

/// The numbers of the system calls that `work` makes, in order, run in another process: what reaches the disk when,
/// which no return value tells.
inline std::vector<long> systemCallsOf(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    raise(SIGSTOP);
    work();
    raise(SIGSTOP);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  constexpr int systemCallStop = SIGTRAP | 0x80;
  std::vector<long> calls;
  for (;;) {
    ptrace(PTRACE_SYSCALL, child, nullptr, 0);
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status) || WSTOPSIG(status) == SIGSTOP) break;
    __ptrace_syscall_info call{};
    if (WSTOPSIG(status) == systemCallStop && ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) > 0 &&
        call.op == PTRACE_SYSCALL_INFO_ENTRY) {
      calls.push_back(static_cast<long>(call.entry.nr));
    }
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return calls;
}

}  // namespace brisk
