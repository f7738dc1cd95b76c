/*
 * Ends what a handle holds, and gives ActionOnDispose a node that runs its action each time.
 */
#include "Code/Lib/Reactive/IDisposable.h"

namespace brisk {
namespace {

class RepeatableAction final : public rx::Disposable {
 public:
  explicit RepeatableAction(rx::Action action) : _action(std::move(action)) {}

  bool end() override {
    _action();
    return true;
  }

 private:
  rx::Action _action;
};

}  // namespace

bool IDisposable::end() const {
  // This copy keeps the node alive while it ends, even if that destroys the handle.
  const auto keepAlive = _node;
  return keepAlive && keepAlive->end();
}

ActionOnDispose::ActionOnDispose(rx::Action action) : IDisposable(rx::makeRc<RepeatableAction>(std::move(action))) {}

}  // namespace brisk
