#pragma once

#include <string>

#include "Code/Lib/Reactive/IRxObservable.h"

namespace brisk {

template <class T>
class IRxRef;

template <class T>
class RxRef;

template <class T>
std::string toText(const T& value);

namespace rx {

template <class T, class Fallback>
T valueOrResultOf(Fallback& fallback) {
  if constexpr (std::is_invocable_r_v<T, Fallback&>) {
    return fallback();
  } else {
    return fallback;
  }
}

}  // namespace rx

/// The function behind `IRxVal::filter`: a value that fails `predicate` is replaced by `onFiltered`, or by its result.
template <class Predicate, class Fallback>
auto filterMapper(Predicate predicate, Fallback onFiltered) {
  return [predicate, onFiltered]<class T>(const T& value) mutable -> T {
    return predicate(value) ? value : rx::valueOrResultOf<T>(onFiltered);
  };
}

// Kept as is: `IRx` names a handle here, not an interface, and logs and every game are written in these names.
/// A value that can be read and watched. It emits its current value to each new subscriber, and after that only real
/// changes. Copies are the same value. A default one is a placeholder, and throws until a value is assigned to it.
///
/// The functions given to its operators also run on every read made while nobody subscribes: keep them free of effects.
template <class T>
class IRxVal : public IRxObservable<T> {
 public:
  IRxVal() : IRxObservable<T>(rx::StreamRef()) {}
  explicit IRxVal(const rx::ValueRef& node) : IRxObservable<T>(node) {}

  using IRxObservable<T>::isAssigned;

  T value() const { return rx::as<T>(node().current()); }
  RxVersion version() const { return node().version(); }

  /// Calls `onEvent` for later changes only. It does not bring a derived value up to date: read that first.
  template <class F>
  ISubscription subscribeWithoutEmit(const ITracker& tracker, F onEvent) const {
    return node().subscribeWithoutEmit(tracker, rx::handler<T>(std::move(onEvent)));
  }

  template <class F>
  auto map(F mapper) const {
    using B = rx::ResultOf<F, T>;
    return IRxVal<B>(rx::mapped(node(), rx::valueType<B>, rx::mapping<T>(std::move(mapper))));
  }

  /// Holds `mapper(value, data)`.
  template <class Data, class F>
  auto map(Data data, F mapper) const {
    return map([data = std::move(data), f = std::move(mapper)](const T& value) mutable { return f(value, data); });
  }

  /// Follows the reactive value that `mapper` picks for the current one.
  template <class F>
  auto flatMap(F mapper) const {
    using B = typename rx::ResultOf<F, T>::Event;
    return IRxVal<B>(rx::flatMapped(node(), [f = std::move(mapper)](const void* value) mutable {
      return rx::ValueRef(&rx::call(f, rx::as<T>(value)).node());
    }));
  }

  using IRxObservable<T>::filter;

  /// Holds `onFiltered`, or its result, while the value fails `predicate`.
  template <class Predicate, class Fallback>
  IRxVal filter(Predicate predicate, Fallback onFiltered) const {
    return map(filterMapper(std::move(predicate), std::move(onFiltered)));
  }

  /// Emits `mapper(value)` when it connects and at each change, also when the result stays the same.
  template <class F>
  auto toEventSource(F mapper) const {
    return this->asObservable().map(std::move(mapper));
  }
  IRxObservable<Nothing> toEventSource() const { return this->discardValue(); }

  /// Holds `zipper(value, maybeEvent, maybePreviousResult)`; the event is there only in the call that it caused.
  template <class Result, class E, class F>
  IRxVal<Result> zipWithObservable(const IRxObservable<E>& observable, const IRxObservableToIRxValMode& mode,
                                   F zipper) const {
    IRxVal<Result> result(rx::zippedWithEvents(
        node(), observable.node(), rx::valueType<Result>,
        [f = std::move(zipper), previous = Option<Result>()](const void* data, const void* event,
                                                             const rx::Consumer& out) mutable {
          const Result next = f(rx::as<T>(data), event ? Option<E>(rx::as<E>(event)) : Option<E>(), previous);
          previous = Option<Result>(next);
          out(&next);
        }));
    mode.apply(result);
    return result;
  }

  /// `resultExample` only names the result type.
  template <class Result, class E, class F>
  IRxVal<Result> zipWithObservable(const IRxObservable<E>& observable, const IRxObservableToIRxValMode& mode,
                                   const Result& /*resultExample*/, F zipper) const {
    return zipWithObservable<Result>(observable, mode, std::move(zipper));
  }

  /// Takes over this value only when `eventSource` fires, until `tracker` is disposed.
  template <class E>
  IRxVal sampleOnEvent(const ITracker& tracker, const IRxObservable<E>& eventSource) const {
    const RxRef<T> sample(value());
    eventSource.subscribe(tracker, [sample, source = *this] { sample.set(source.value()); });
    return sample;
  }

  /// A cell that follows this value. `onRxRefChange` gets the first value, and then whatever others write to the cell.
  template <class F>
  IRxRef<T> asRxRef(const ITracker& tracker, F onRxRefChange) const {
    const RxRef<T> view(value());
    rx::mirror(node(), view.node(), tracker, rx::handler<T>(std::move(onRxRefChange)));
    return view;
  }

  /// For a value that holds an `Option`: empty while that is, else what `extractor` picks. The extractor answers an
  /// `IRxVal` of `B` or of `Option<B>`, or an `Option` of either.
  template <class F>
  auto optFlatMap(F extractor) const {
    return flatMap([f = std::move(extractor)](const T& maybe) mutable {
      if constexpr (detail::isInstanceOf<std::decay_t<decltype(f(*maybe))>, Option>) {
        return orEmpty(maybe.flatMap(f));
      } else {
        return orEmpty(maybe.map(f));
      }
    });
  }

  /// Shows the last known value without bringing it up to date. The caller includes Code/Lib/Functional/Text.h.
  std::string toString() const { return node().describeWith(toText(rx::as<T>(node().lastKnown()))); }

  operator IRxVersioned() const { return IRxVersioned(node()); }
  rx::Value& node() const { return static_cast<rx::Value&>(IRxObservable<T>::node()); }

 private:
  template <class Inner>
  static auto orEmpty(const Option<Inner>& maybeInner) {
    using B = typename Inner::Event;
    if constexpr (detail::isInstanceOf<B, Option>) {
      const B empty;
      return maybeInner ? IRxVal<B>(*maybeInner) : IRxVal<B>(rx::constantValue(rx::valueType<B>, &empty));
    } else {
      return extract(maybeInner);
    }
  }
};

/// Follows the value inside `maybeValue`, or is empty for good.
template <class Inner, class T = typename Inner::Event>
IRxVal<Option<T>> extract(const Option<Inner>& maybeValue) {
  if (maybeValue) return maybeValue->map([](const T& value) { return Option<T>(value); });
  const Option<T> empty;
  return IRxVal<Option<T>>(rx::constantValue(rx::valueType<Option<T>>, &empty));
}

}  // namespace brisk
