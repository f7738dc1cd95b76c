#pragma once

#include <sys/resource.h>

#include <csignal>

namespace brisk {

/// While it exists, no file can be written to.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_previous);
    const rlimit nothing{0, _previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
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
