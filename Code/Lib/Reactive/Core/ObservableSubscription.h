#pragma once

#include <string>

#include "Code/Lib/Reactive/Core/Stream.h"

namespace brisk::rx {

/// One subscriber: the stream's record of it, and the object behind its `ISubscription`. Only the handles count as
/// owners, so the stream can tell that all were dropped. It is deleted when both they and the stream are done with it.
class ObservableSubscription final : public Disposable {
 public:
  enum class State : unsigned char {
    /// Added during the running dispatch.
    Waiting,
    Active,
    /// Still subscribed, but its handler was released because no event can come.
    Dry,
    /// Unsubscribed, failed or found dropped; the next purge takes it off the list.
    Removed
  };

  ObservableSubscription(Stream& stream, Handler onEvent, State state, bool isTracked)
      : _stream(&stream), _onEvent(std::move(onEvent)), _state(state), _isTracked(isTracked) {}

  bool isLive() const override { return static_cast<bool>(_stream); }
  bool end() override;
  std::string toString() const;

 private:
  friend class Stream;

  void onLastRelease() override;
  bool isDropped() const { return !isOwned() && (_state == State::Active || _state == State::Waiting); }

  /// The stream's last use of the record.
  void unlist();

  StreamRef _stream;
  Handler _onEvent;
  ObservableSubscription* _nextPurged = nullptr;
  State _state;
  bool _isTracked;
  bool _isListed = true;
};

}  // namespace brisk::rx
