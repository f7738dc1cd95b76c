#pragma once

#include <utility>

#include "Code/Lib/Reactive/Core/Zips.h"
#include "Code/Lib/Reactive/IRxVal.h"

namespace brisk {
namespace rx {

/// Collects the leading sources of a zip's arguments; `Ts` are the types found so far.
template <bool allValues, class... Ts>
struct ZipSources {
  std::vector<StreamRef> streams;

  /// Calls `finish` with all the sources, followed by the arguments that come after them.
  template <class Finish, class First, class... Rest>
  auto gather(Finish finish, First&& first, Rest&&... rest) {
    using Source = std::remove_cvref_t<First>;
    if constexpr (requires { typename Source::Event; }) {
      using T = typename Source::Event;
      streams.emplace_back(&first.node());
      constexpr bool stillAllValues = allValues && std::is_base_of_v<IRxVal<T>, Source>;
      return ZipSources<stillAllValues, Ts..., T>{std::move(streams)}.gather(finish, std::forward<Rest>(rest)...);
    } else {
      static_assert(sizeof...(Ts) >= 2 && sizeof...(Ts) <= maxZipped, "a zip takes 2 to 15 sources");
      return finish(*this, std::forward<First>(first), std::forward<Rest>(rest)...);
    }
  }

  template <class F>
  auto toValue(F zipper) {
    static_assert(allValues, "zip takes reactive values; zipObservable takes streams");
    using R = std::decay_t<std::invoke_result_t<F&, Ts...>>;
    return IRxVal<R>(zipValues(streams, valueType<R>, zipping<R>(std::move(zipper))));
  }

  template <class F>
  auto toStream(F zipper) {
    using R = std::decay_t<std::invoke_result_t<F&, Ts...>>;
    return IRxObservable<R>(zipStreams(std::move(streams), eventType<R>, zipping<R>(std::move(zipper))));
  }

  template <class F>
  ISubscription subscribe(const ITracker& tracker, F onEvent) {
    RowHandler handler = [f = std::move(onEvent)](Row row) mutable {
      if constexpr (std::is_invocable_v<F&, Ts...>) {
        spread(f, row, Indices());
      } else {
        f();
      }
    };
    return (allValues ? zipSubscribeValues : zipSubscribeStreams)(streams, tracker, std::move(handler));
  }

  template <class F>
  ISubscription subscribeWithSubTracker(const ITracker& tracker, F onChange) {
    const DisposableTracker subTracker;
    tracker.track(subTracker);
    return zipSubscribeStreams(streams, tracker, [subTracker, f = std::move(onChange)](Row row) mutable {
      const auto rebuild = [&](const Ts&... values) {
        subTracker.dispose();
        f(values..., static_cast<const ITracker&>(subTracker));
      };
      spread(rebuild, row, Indices());
    });
  }

 private:
  using Indices = std::index_sequence_for<Ts...>;

  /// Passes copies, because `f` may change the sources. The result is copied before they go.
  template <class F, std::size_t... index>
  static auto spread(F& f, Row row, std::index_sequence<index...> /*indices*/) {
    return f(Ts(as<Ts>(row[index]))...);
  }

  template <class R, class F>
  static Zipper zipping(F zipper) {
    return [f = std::move(zipper)](Row row, const Consumer& out) mutable { out.give<R>(spread(f, row, Indices())); };
  }
};

}  // namespace rx

/// `zip(a, b, ..., zipper)`: a reactive value that holds `zipper` of the current values of 2 to 15 others.
template <class... Arguments>
auto zip(Arguments&&... arguments) {
  const auto finish = [](auto& sources, auto zipper) { return sources.toValue(std::move(zipper)); };
  return rx::ZipSources<true>().gather(finish, std::forward<Arguments>(arguments)...);
}

/// `zipObservable(a, b, ..., zipper)`: once every stream has emitted, emits `zipper` of the latest events on each
/// event.
template <class... Arguments>
auto zipObservable(Arguments&&... arguments) {
  const auto finish = [](auto& sources, auto zipper) { return sources.toStream(std::move(zipper)); };
  return rx::ZipSources<true>().gather(finish, std::forward<Arguments>(arguments)...);
}

/// `zipSubscribe(a, b, ..., tracker, onEvent)`: calls `onEvent` with the latest of all sources whenever one emits, from
/// the moment that each has. Reactive values have from the start, so with those alone the first call comes at once.
template <class... Arguments>
ISubscription zipSubscribe(Arguments&&... arguments) {
  const auto finish = [](auto& sources, const ITracker& tracker, auto onEvent) {
    return sources.subscribe(tracker, std::move(onEvent));
  };
  return rx::ZipSources<true>().gather(finish, std::forward<Arguments>(arguments)...);
}

/// Like `zipSubscribe`; the callback's last argument is a tracker that is disposed before the next call.
template <class... Arguments>
ISubscription zipSubscribeWithSubTracker(Arguments&&... arguments) {
  const auto finish = [](auto& sources, const ITracker& tracker, auto onChange) {
    return sources.subscribeWithSubTracker(tracker, std::move(onChange));
  };
  return rx::ZipSources<true>().gather(finish, std::forward<Arguments>(arguments)...);
}

}  // namespace brisk
