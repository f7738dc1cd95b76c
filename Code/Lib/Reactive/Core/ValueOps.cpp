#include "Code/Lib/Reactive/Core/ValueOps.h"

#include <utility>

#include "Code/Lib/Reactive/Core/Derived.h"
#include "Code/Lib/Reactive/Core/Switch.h"
#include "Code/Lib/Reactive/Core/WatchedSources.h"

namespace brisk::rx {
namespace {

Rc<WatchedSources> watch(Value& source) { return makeRc<WatchedSources>(std::vector{IRxVersioned(source)}); }

/// What a `flatMap` remembers between reads and connections.
class FlatMap final : public RefCounted {
 public:
  FlatMap(Value& outer, Fn<ValueRef(const void*)> mapper) : _outer(&outer), _mapper(std::move(mapper)) {
    chooseInnerForCurrent();
    _seenOuter = _outer->version();
  }

  Value& inner() const { return *_inner; }

  void recompute(const Consumer& out) {
    const bool hasSwitched = catchUp(_seenOuter, *_outer);
    if (hasSwitched) chooseInnerForCurrent();
    const bool hasChanged = hasSwitched || catchUp(_seenInner, *_inner);
    const ValueRef inner = _inner;
    const void* value = inner->current();
    if (hasChanged) out(value);
  }

  ISubscription connect(const Sink& sink) {
    const auto followed = makeRc<Switch>();
    followed->inner = linkInner(sink);
    return followed->endingWith(_outer->linkChanges(
        [self = Rc<FlatMap>(this), followed, sink](const void* value) { self->switchTo(value, *followed, sink); }));
  }

 private:
  static bool catchUp(RxVersion& seen, Value& source) {
    const RxVersion now = source.version();
    return std::exchange(seen, now) != now;
  }

  void chooseInner(const void* outerValue) {
    _inner = _mapper(outerValue);
    _seenInner = _inner->version();
  }

  void chooseInnerForCurrent() {
    _outer->giveCurrent([this](const void* value) { chooseInner(value); });
  }

  void switchTo(const void* outerValue, Switch& followed, const Sink& sink) {
    _seenOuter = _outer->deliveredVersion();
    followed.inner.unsubscribe();
    chooseInner(outerValue);
    _inner->giveCurrent(sink);
    if (followed.hasEnded) return;
    // A subscriber may have changed the new inner value just now, before anything listened to it.
    const bool hasMissedChange = catchUp(_seenInner, *_inner);
    followed.inner = linkInner(sink);
    if (hasMissedChange) _inner->giveCurrent(sink);
  }

  ISubscription linkInner(const Sink& sink) {
    return _inner->linkChanges([self = Rc<FlatMap>(this), linked = _inner, sink](const void* value) {
      // A read has already moved on to the next inner value, ahead of the outer event that is on its way.
      if (linked != self->_inner) return;
      self->_seenInner = linked->deliveredVersion();
      sink(value);
    });
  }

  ValueRef _outer;
  Fn<ValueRef(const void*)> _mapper;
  ValueRef _inner;
  RxVersion _seenOuter;
  RxVersion _seenInner;
};

}  // namespace

Compute whenChanged(Fn<bool()> hasChanged, Compute compute) {
  return [hasChanged = std::move(hasChanged), compute = std::move(compute)](const Consumer& out) {
    if (hasChanged()) return compute(out);
    compute([](const void*) {});
  };
}

ValueRef computedValue(const ValueType& type, const Compute& initial, Compute recompute, SourceFn source) {
  ValueRef result;
  initial([&](const void* value) { result = derivedValue(type, value, std::move(recompute), std::move(source)); });
  return result;
}

ValueRef mapped(Value& source, const ValueType& type, Transform mapper) {
  const auto watched = watch(source);
  const Compute compute = [watched, mapper](const Consumer& out) {
    (*watched)[0].giveCurrent([&](const void* value) { mapper(value, out); });
  };
  return watched->derive(type, compute, [watched, mapper = std::move(mapper)](const Sink& sink) {
    return watched->connect([mapper, sink](std::size_t, const void* value) {
      // Straight to the value: chains of maps are the hottest path, and each indirect call shows.
      mapper(value, [&sink](const void* result) {
        if (Derived* target = Derived::behind(sink)) target->push(result);
      });
    });
  });
}

ValueRef flatMapped(Value& source, Fn<ValueRef(const void*)> mapper) {
  const auto state = makeRc<FlatMap>(source, std::move(mapper));
  return derivedValue(
      state->inner().valueType(), state->inner().current(), [state](const Consumer& out) { state->recompute(out); },
      [state](const Sink& sink) { return state->connect(sink); });
}

ValueRef traversed(std::vector<IRxVersioned> sources, const ValueType& type, Compute compute) {
  const auto watched = makeRc<WatchedSources>(std::move(sources));
  return watched->derive(type, compute, [watched, compute](const Sink& sink) {
    return watched->connect([compute, sink](std::size_t, const void*) { compute(sink); });
  });
}

ValueRef folded(Stream& events, const ValueType& type, const void* initial, Step step) {
  return derivedValue(type, initial, {}, [events = StreamRef(&events), step = std::move(step)](const Sink& sink) {
    return events->link([step, sink](const void* event) {
      if (const ValueRef value{Derived::behind(sink)}) step(event, value->lastKnown(), sink);
    });
  });
}

ValueRef triggered(Stream& trigger, const ValueType& type, Compute compute) {
  return computedValue(type, compute, compute, [trigger = StreamRef(&trigger), compute](const Sink& sink) {
    return trigger->link([compute, sink](const void*) { compute(sink); });
  });
}

ValueRef zippedWithEvents(Value& source, Stream& events, const ValueType& type,
                          Fn<void(const void*, const void*, const Consumer&)> zipper) {
  const auto zipCurrent = [source = ValueRef(&source), zipper](const void* event, const Consumer& out) {
    source->giveCurrent([&](const void* data) { zipper(data, event, out); });
  };
  return watch(source)->derive(
      type, [zipCurrent](const Consumer& out) { zipCurrent(nullptr, out); },
      [source = ValueRef(&source), events = StreamRef(&events), zipper, zipCurrent](const Sink& sink) {
        const auto changes = source->linkChanges([zipper, sink](const void* data) { zipper(data, nullptr, sink); });
        return changes.join(events->link([zipCurrent, sink](const void* event) { zipCurrent(event, sink); }));
      });
}

void mirror(Value& source, Cell& view, const ITracker& tracker, Handler onWrite) {
  struct Progress : RefCounted {
    bool processingSrcChange = false;
  };
  const auto progress = makeRc<Progress>();
  // The sink keeps the view from running dry while the source can still set it.
  source.subscribeWithoutEmit(tracker, [progress, view = Rc<Cell>(&view), sink = Sink(view)](const void* value) {
    progress->processingSrcChange = true;
    try {
      view->set(value);
    } catch (...) {
      progress->processingSrcChange = false;
      throw;
    }
    progress->processingSrcChange = false;
  });
  view.subscribe(tracker, [progress, onWrite = std::move(onWrite)](const void* value) {
    if (!progress->processingSrcChange) onWrite(value);
  });
}

}  // namespace brisk::rx
