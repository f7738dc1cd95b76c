#pragma once

namespace brisk {

/// Counts this thread's uses of `new` since its construction.
class AllocationCounter {
 public:
  AllocationCounter();
  long count() const;

 private:
  long _before;
};

}  // namespace brisk
