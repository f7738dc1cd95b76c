#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Code/Lib/Reactive/Core/StreamOps.h"
#include "Code/Lib/Reactive/Core/Subjects.h"
#include "Code/Lib/Reactive/Core/ValueOps.h"
#include "Code/Lib/Reactive/Future.h"
#include "Code/Lib/Reactive/IRxObservableToIRxValMode.h"

namespace brisk {

template <class T>
class IRxVal;

// Kept as is: `IRx` names a handle here, not an interface, and logs and every game are written in these names.
/// A stream of events. Copies are the same stream; a default one never emits. See docs/reactive.md.
///
/// Every function given to it may take the event, take nothing, or take the two halves of a pair.
/// An operator does no work until its result has a subscriber, and starts afresh after the last one has left.
template <class T>
class IRxObservable {
 public:
  using Event = T;

  IRxObservable() : _node(rx::emptyStream()) {}
  explicit IRxObservable(rx::StreamRef node) : _node(std::move(node)) {}

  /// Calls `onEvent` until `tracker` is disposed; a reactive value calls it at once, too. A handler that throws is
  /// logged and dropped. One that takes `(event, ISubscription)` also gets its own handle.
  template <class F>
  ISubscription subscribe(const ITracker& tracker, F onEvent) const {
    if constexpr (takesOwnHandle<F>()) {
      return rx::subscribeWithHandle(
          node(), tracker,
          [f = std::move(onEvent)](const void* event, const ISubscription& own) mutable { f(rx::as<T>(event), own); });
    } else {
      return node().subscribe(tracker, rx::handler<T>(std::move(onEvent)));
    }
  }

  /// The subscription has ended by the time `onEvent` runs.
  template <class F>
  ISubscription subscribeForOneEvent(const ITracker& tracker, F onEvent) const {
    return rx::subscribeForOneEvent(node(), tracker, rx::handler<T>(std::move(onEvent)));
  }

  /// Ends what `slot` holds and puts the new subscription there. No tracker keeps it: the slot's owner must end it.
  template <class F>
  void subscribeLast(IDisposable& slot, F onChange) const {
    slot.dispose();
    slot = node().link(rx::handler<T>(std::move(onChange)));
  }

  /// `onChange(event, subTracker)` builds on a tracker that is disposed before the next call, and with `tracker`.
  template <class F>
  ISubscription subscribeWithSubTracker(const ITracker& tracker, F onChange) const {
    return rx::subscribeWithSubTracker(node(), tracker,
                                       [f = std::move(onChange)](const void* event, const ITracker& sub) mutable {
                                         if constexpr (requires { f(rx::as<T>(event), sub); }) {
                                           f(rx::as<T>(event), sub);
                                         } else {
                                           f(sub);
                                         }
                                       });
  }

  int subscriberCount() const { return node().subscriberCount(); }
  Option<rx::SourceFn> maybeSubscribeToSource() const { return Some::opt(bool(node().source()), node().source()); }

  /// Gives a reactive value the stream's `map` and `flatMap` in place of its own.
  IRxObservable asObservable() const { return *this; }

  template <class F>
  auto map(F mapper) const {
    return transformed<rx::ResultOf<F, T>>(rx::mapping<T>(std::move(mapper)));
  }

  /// A mapper that answers streams: follows the latest one. A mapper that answers sequences: emits their elements.
  template <class F>
  auto flatMap(F mapper) const {
    using Inner = rx::ResultOf<F, T>;
    if constexpr (requires { typename Inner::Event; }) {
      using B = typename Inner::Event;
      return IRxObservable<B>(rx::switched(node(), rx::eventType<B>, [f = std::move(mapper)](const void* e) mutable {
        return rx::StreamRef(&rx::call(f, rx::as<T>(e)).node());
      }));
    } else {
      using B = typename Inner::value_type;
      return transformed<B>([f = std::move(mapper)](const void* event, const rx::Consumer& out) mutable {
        const Inner elements = rx::call(f, rx::as<T>(event));
        for (const auto& element : elements) out.give<B>(element);
      });
    }
  }

  template <class F>
  IRxObservable filter(F predicate) const {
    return transformed<T>([f = std::move(predicate)](const void* event, const rx::Consumer& out) mutable {
      if (rx::call(f, rx::as<T>(event))) out(event);
    });
  }

  /// Emits what is inside each present `Option` that `collector` answers.
  template <class F>
  auto collect(F collector) const {
    return transformed<typename rx::ResultOf<F, T>::value_type>(rx::collecting<T>(std::move(collector)));
  }

  IRxObservable<Nothing> discardValue() const { return IRxObservable<Nothing>(rx::discarded(node())); }

  IRxObservable<Nothing> filterBool(bool emitWhenTrue) const requires std::is_same_v<T, bool> {
    return filter([emitWhenTrue](bool flag) { return flag == emitWhenTrue; }).discardValue();
  }
  IRxObservable<Nothing> filterTrue() const { return filterBool(true); }
  IRxObservable<Nothing> filterFalse() const { return filterBool(false); }

  IRxObservable skip(std::uint32_t count) const { return IRxObservable(rx::skipped(node(), count)); }

  auto zipWithIndex() const {
    using Indexed = std::pair<T, std::uint64_t>;
    return IRxObservable<Indexed>(rx::transformedPerConnection(node(), rx::eventType<Indexed>, []() -> rx::Transform {
      return [index = std::uint64_t{0}](const void* event, const rx::Consumer& out) mutable {
        out.give(Indexed(rx::as<T>(event), index++));
      };
    }));
  }

  /// The events of both streams, this one subscribed first.
  template <class B>
  IRxObservable join(const IRxObservable<B>& other) const {
    if constexpr (std::is_same_v<B, T>) {
      return joinAll({other});
    } else {
      return join(other.map([](const B& event) -> T { return event; }));
    }
  }

  IRxObservable joinAll(const std::vector<IRxObservable>& others) const {
    std::vector<rx::StreamRef> sources{_node};
    for (const IRxObservable& other : others) sources.push_back(other._node);
    return IRxObservable(rx::joined(rx::eventType<T>, std::move(sources)));
  }

  template <class X>
  IRxObservable<Nothing> joinDiscard(const IRxObservable<X>& other) const {
    return discardValue().join(other.discardValue());
  }

  /// Emits (previous, current) for each event that differs from the one before it; never for the first.
  template <class Comparer = rx::DefaultEquality>
  auto changes(Comparer comparer = {}) const {
    return onChange<std::pair<T, T>>(std::move(comparer), [](const T* previous, const T& now, const rx::Consumer& out) {
      if (previous) out.give(std::pair<T, T>(*previous, now));
    });
  }

  /// Like `changes`, but emits the first event too, as `zipper(None, first)`.
  template <std::invocable<const Option<T>&, const T&> Zipper, class Comparer = rx::DefaultEquality>
  auto changesOpt(Zipper zipper, Comparer comparer = {}) const {
    using B = std::decay_t<std::invoke_result_t<Zipper&, const Option<T>&, const T&>>;
    return onChange<B>(std::move(comparer),
                       [f = std::move(zipper)](const T* previous, const T& now, const rx::Consumer& out) mutable {
                         out.give<B>(f(previous ? Option<T>(*previous) : Option<T>(), now));
                       });
  }

  /// Emits (maybe previous, current).
  auto changesOpt() const { return changesOptBy(rx::DefaultEquality()); }

  template <class Comparer>
  auto changesOptBy(Comparer comparer) const {
    const auto toPair = [](const Option<T>& previous, const T& now) { return std::pair<Option<T>, T>(previous, now); };
    return changesOpt(toPair, std::move(comparer));
  }

  /// Leaves out each event that equals the one before it.
  template <class Comparer = rx::DefaultEquality>
  IRxObservable changedValues(Comparer comparer = {}) const {
    return onChange<T>(std::move(comparer), [](const T*, const T& now, const rx::Consumer& out) { out.give(now); });
  }

  /// On each tick, emits the latest event since the tick before, if there was one.
  template <class B>
  IRxObservable oncePerTick(const IRxObservable<B>& tickSource) const {
    return IRxObservable(rx::oncePerTick(node(), tickSource.node()));
  }

  /// Listens from now until `tracker` is disposed, and keeps for the next subscriber what nobody heard.
  IRxObservable toCachedObservable(const ITracker& tracker) const {
    const rx::StreamRef cache = rx::cacheSubject(rx::eventType<T>);
    node().subscribe(tracker, [cache, sink = rx::Sink(*cache)](const void* event) { sink(event); });
    return IRxObservable(cache);
  }

  /// Completes with the first event, also when the caller drops the future. If none comes, it is freed with whatever
  /// feeds this stream.
  Future<T> toFuture() const { return Future<T>(rx::ErasedFuture::firstEventOf(node(), rx::eventType<T>)); }

  /// A value that holds the latest event.
  IRxVal<T> toRxVal(const IRxObservableToIRxValMode& mode, const T& initial) const {
    return toRxVal(mode, initial, [](const T& event) { return event; });
  }

  /// A value that holds the latest `mapper(event)`, or `mapper(event, previous value)`.
  template <class B, class F>
  IRxVal<B> toRxVal(const IRxObservableToIRxValMode& mode, B initial, F mapper) const {
    const auto step = [](F& f, const T& event, const B& previous) -> B {
      if constexpr (requires { f(event, previous); }) {
        return f(event, previous);
      } else {
        return rx::call(f, event);
      }
    };
    IRxVal<B> result(
        rx::folded(node(), rx::valueType<B>, &initial,
                   [step, f = std::move(mapper)](const void* event, const void* last, const rx::Consumer& out) mutable {
                     out.give(step(f, rx::as<T>(event), rx::as<B>(last)));
                   }));
    mode.apply(result);
    return result;
  }

  // Kept as is: every game calls `toRxVal2` by this name, its 2 included.
  /// Like `toRxVal`, but `initial` is an event, and goes through `mapper` too.
  template <class F>
  auto toRxVal2(const IRxObservableToIRxValMode& mode, const T& initial, F mapper) const {
    auto first = rx::call(mapper, initial);
    return toRxVal(mode, std::move(first), std::move(mapper));
  }

  /// A value that is computed again on each event, and on each read while it has no subscriber.
  template <class F>
  auto toRxVal(F computeValue) const {
    using B = std::decay_t<decltype(computeValue())>;
    return IRxVal<B>(rx::triggered(node(), rx::valueType<B>, rx::computing<B>(std::move(computeValue))));
  }

  /// For a stream of `Option`s: a value that holds what the latest present one held.
  template <class Maybe = T>
  auto collectLastValue(const IRxObservableToIRxValMode& mode, const typename Maybe::value_type& initialValue) const {
    return collect([](const T& event) { return event; }).toRxVal(mode, initialValue);
  }

  std::string toString() const { return node().toString(); }
  bool operator==(const IRxObservable&) const = default;

  rx::Stream& node() const {
    if (!_node) rx::failOnUnassignedHandle();
    return *_node;
  }

 protected:
  bool isAssigned() const { return static_cast<bool>(_node); }

 private:
  template <class F>
  static constexpr bool takesOwnHandle() {
    if constexpr (rx::TakesPair<F, T> || detail::isInstanceOf<T, std::tuple> || requires(F & f, const T& e) { f(e); }) {
      return false;
    } else {
      return requires(F & f, const T& event, const ISubscription& own) { f(event, own); };
    }
  }

  template <class B>
  IRxObservable<B> transformed(rx::Transform transform) const {
    return IRxObservable<B>(rx::transformed(node(), rx::eventType<B>, std::move(transform)));
  }

  template <class B, class Comparer, class Emit>
  IRxObservable<B> onChange(Comparer equal, Emit emit) const {
    return IRxObservable<B>(rx::changesBase(node(), rx::eventType<B>,
                                            [equal = std::move(equal), emit = std::move(emit)](
                                                const void* event, const void* last, const rx::Consumer& out) mutable {
                                              const T* previous = static_cast<const T*>(last);
                                              const T& now = rx::as<T>(event);
                                              if (!previous || !equal(*previous, now)) emit(previous, now, out);
                                            }));
  }

  rx::StreamRef _node;
};

}  // namespace brisk
