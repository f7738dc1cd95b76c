#include "Code/Lib/Reactive/Core/StreamOps.h"

#include "Code/Lib/Reactive/Core/Switch.h"

namespace brisk::rx {
namespace {

class EmptyObservable final : public Stream {
 public:
  EmptyObservable() : Stream(eventType<Nothing>) {}

  void subscribe(const ITracker& /*tracker*/, Handler /*onEvent*/, ISubscription& subscription) override {
    subscription = Subscription::empty();
  }
};

struct SharedHandle : RefCounted {
  ISubscription subscription;
};

struct SharedEvent : RefCounted {
  explicit SharedEvent(const EventType& type) : event(type) {}
  AnyValue event;
};

}  // namespace

ISubscription subscribeWithHandle(Stream& source, const ITracker& tracker, HandlerWithHandle onEvent) {
  const auto handle = makeRc<SharedHandle>();
  source.subscribe(
      tracker, [handle, onEvent = std::move(onEvent)](const void* event) { onEvent(event, handle->subscription); },
      handle->subscription);
  return handle->subscription;
}

ISubscription subscribeForOneEvent(Stream& source, const ITracker& tracker, Handler onEvent) {
  return subscribeWithHandle(source, tracker,
                             [onEvent = std::move(onEvent)](const void* event, const ISubscription& subscription) {
                               subscription.unsubscribe();
                               onEvent(event);
                             });
}

ISubscription subscribeWithSubTracker(Stream& source, const ITracker& tracker, HandlerWithTracker onEvent) {
  const DisposableTracker subTracker;
  tracker.track(subTracker);
  return source.subscribe(tracker, [subTracker, onEvent = std::move(onEvent)](const void* event) {
    subTracker.dispose();
    onEvent(event, subTracker);
  });
}

StreamRef emptyStream() {
  static const StreamRef instance = makeRc<EmptyObservable>();
  return instance;
}

StreamRef plainStream(const EventType& type, SourceFn source) { return makeRc<Stream>(type, std::move(source)); }

StreamRef transformed(Stream& source, const EventType& type, Transform transform) {
  return transformedPerConnection(source, type, [transform = std::move(transform)] { return transform; });
}

StreamRef transformedPerConnection(Stream& source, const EventType& type, Fn<Transform()> makeTransform) {
  return plainStream(type, [source = StreamRef(&source), makeTransform = std::move(makeTransform)](const Sink& sink) {
    return source->link([transform = makeTransform(), sink](const void* event) { transform(event, sink); });
  });
}

StreamRef changesBase(Stream& source, const EventType& type, Step step) {
  return transformedPerConnection(source, type, [sourceType = &source.type(), step = std::move(step)]() -> Transform {
    return [step, last = makeRc<SharedEvent>(*sourceType)](const void* event, const Consumer& out) {
      step(event, last->event.get(), out);
      last->event.set(event);
    };
  });
}

StreamRef switched(Stream& source, const EventType& type, Fn<StreamRef(const void*)> mapper) {
  return plainStream(type, [source = StreamRef(&source), mapper = std::move(mapper)](const Sink& sink) {
    const auto followed = makeRc<Switch>();
    return followed->endingWith(source->link([followed, mapper, sink](const void* event) {
      followed->inner.unsubscribe();
      const StreamRef next = mapper(event);
      if (!followed->hasEnded) next->subscribe(NoOpDisposableTracker::instance(), sink, followed->inner);
    }));
  });
}

StreamRef discarded(Stream& source) {
  return transformed(source, eventType<Nothing>, [](const void*, const Consumer& out) { out.give(nothing); });
}

StreamRef skipped(Stream& source, std::uint32_t count) {
  return transformedPerConnection(source, source.type(), [count]() -> Transform {
    return [left = count](const void* event, const Consumer& out) mutable {
      if (left == 0) return out(event);
      --left;
    };
  });
}

StreamRef joined(const EventType& type, std::vector<StreamRef> sources) {
  return plainStream(type, [sources = std::move(sources)](const Sink& sink) {
    std::vector<ISubscription> links;
    links.reserve(sources.size());
    for (const StreamRef& source : sources) links.push_back(source->link(sink));
    return joinSubscriptions(std::move(links));
  });
}

StreamRef oncePerTick(Stream& source, Stream& tickSource) {
  return plainStream(source.type(), [source = StreamRef(&source), ticks = StreamRef(&tickSource)](const Sink& sink) {
    const auto held = makeRc<SharedEvent>(source->type());
    const ISubscription events = source->link([held](const void* event) { held->event.set(event); });
    return events.join(ticks->link([held, sink, type = &source->type()](const void*) {
      if (!held->event.get()) return;
      const AnyValue event(*type, held->event.get());
      held->event.clear();
      sink(event.get());
    }));
  });
}

}  // namespace brisk::rx
