#pragma once

#include <sys/resource.h>

#include <csignal>

namespace brisk {

/// While it exists, no file can be written to, or none can grow beyond `room` bytes.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 0) {
    getrlimit(RLIMIT_FSIZE, &_previous);
    const rlimit limit{room, _previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_previous);
    std::signal(SIGXFSZ, _previousHandler);
  }

 private:
  rlimit _previous{};
  void (*_previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace brisk
