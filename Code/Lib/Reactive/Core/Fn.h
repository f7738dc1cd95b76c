#pragma once

#include <type_traits>
#include <utility>

namespace brisk::rx {

/// Shares the body of a stored callable among its copies. The count is not atomic.
class SharedBody {
 public:
  struct Header {
    int owners;
    void (*destroy)(Header*);
  };

  template <class F>
  struct Body : Header {
    F function;
  };

  SharedBody() = default;
  explicit SharedBody(Header* header) : _header(header) {}
  SharedBody(const SharedBody& other) : _header(other._header) {
    if (_header) ++_header->owners;
  }
  SharedBody(SharedBody&& other) noexcept : _header(std::exchange(other._header, nullptr)) {}
  ~SharedBody() {
    if (_header) release();
  }
  SharedBody& operator=(SharedBody other) noexcept {
    std::swap(_header, other._header);
    return *this;
  }

  Header* header() const { return _header; }

  template <class F>
  static void destroy(Header* header) {
    delete static_cast<Body<F>*>(header);
  }

 private:
  void release();

  Header* _header = nullptr;
};

template <class Signature>
class Fn;

/// A stored callable that costs the compiler two small functions per lambda. Copies share one body, which the caller
/// keeps alive for the length of a call.
template <class Result, class... Arguments>
class Fn<Result(Arguments...)> {
 public:
  Fn() = default;

  template <class F>
  requires(!std::is_same_v<F, Fn> && requires(F & f, Arguments... arguments) { f(arguments...); }) Fn(F function)
      : _body(new SharedBody::Body<F>{{1, &SharedBody::destroy<F>}, static_cast<F&&>(function)}), _call(&call<F>) {}

  Result operator()(Arguments... arguments) const { return _call(_body.header(), arguments...); }
  explicit operator bool() const { return _body.header() != nullptr; }

 private:
  template <class F>
  static Result call(SharedBody::Header* header, Arguments... arguments) {
    return static_cast<Result>(static_cast<SharedBody::Body<F>*>(header)->function(arguments...));
  }

  SharedBody _body;
  Result (*_call)(SharedBody::Header*, Arguments...) = nullptr;
};

/// Receives a result where it was computed, so that no untyped code has to find room for it. It only borrows its
/// callable.
class Consumer {
 public:
  template <class F>
  Consumer(const F& function)
      : _function(&function), _call([](const void* f, const void* value) { (*static_cast<const F*>(f))(value); }) {}

  void operator()(const void* value) const { _call(_function, value); }

  template <class T>
  void give(const T& value) const {
    _call(_function, &value);
  }

 private:
  const void* _function;
  void (*_call)(const void*, const void*);
};

using Action = Fn<void()>;
using Handler = Fn<void(const void* event)>;
using Comparer = Fn<bool(const void* stored, const void* candidate)>;

/// Gives its consumer any number of results for one event.
using Transform = Fn<void(const void* event, const Consumer&)>;

/// Gives its consumer any number of results for an event and what came before it.
using Step = Fn<void(const void* event, const void* previous, const Consumer&)>;

/// Gives its consumer one value, or none when there is nothing new.
using Compute = Fn<void(const Consumer&)>;

}  // namespace brisk::rx
