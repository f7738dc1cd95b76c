#pragma once

#include <cstddef>

#include "Code/Lib/Reactive/Core/Rc.h"

namespace brisk::rx {

class Tracker;

/// Whatever a tracker can end.
class Disposable : public RefCounted {
 public:
  /// Tells whether this call ended something.
  virtual bool end() = 0;
  virtual bool isLive() const { return false; }

 protected:
  /// Takes this out of the tracker that held it first, if that one still does.
  void leaveTracker();

 private:
  friend class Tracker;

  // Nearly everything is held by one tracker, which finds it through these without a search.
  Tracker* _home = nullptr;
  std::size_t _homeSlot = 0;
  int _otherTrackers = 0;
};

}  // namespace brisk::rx
