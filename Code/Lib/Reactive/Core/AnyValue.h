#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include "Code/Lib/Reactive/RxBase.h"

namespace brisk::rx {

/// What the core must know of a type to keep an event for later. Plain data needs no functions.
struct EventType {
  std::size_t size;
  void (*copy)(void* room, const void* from) = nullptr;
  void (*destroy)(void* value) = nullptr;
};

/// What it must know besides to hold a reactive value.
struct ValueType : EventType {
  bool (*compareAndSet)(void* stored, const void* candidate);
  /// Not 0 for a type whose values are equal exactly when their bytes are: its size, which is 1, 2, 4 or 8. Such
  /// values are compared and stored without a call.
  std::size_t wordSize = 0;
};

template <class T>
constexpr EventType describe() {
  static_assert(alignof(T) <= alignof(std::max_align_t));
  if constexpr (std::is_trivially_copyable_v<T>) {
    return {sizeof(T)};
  } else {
    return {sizeof(T), [](void* room, const void* from) { new (room) T(as<T>(from)); },
            [](void* value) { static_cast<T*>(value)->~T(); }};
  }
}

template <class T>
bool compareAndSet(void* stored, const void* candidate) {
  return RxBase::compareAndSet(DefaultEquality(), *static_cast<T*>(stored), as<T>(candidate));
}

template <class T>
inline constexpr EventType eventType = describe<T>();

template <class T>
constexpr std::size_t wordSizeOf() {
  constexpr bool equalByBytes = std::is_integral_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>;
  constexpr std::size_t size = sizeof(T);
  return equalByBytes && (size == 1 || size == 2 || size == 4 || size == 8) ? size : 0;
}

template <class T>
inline constexpr ValueType valueType = {describe<T>(), &compareAndSet<T>, wordSizeOf<T>()};

/// Stores `candidate` unless it holds the same bytes as `stored`, and tells whether it did.
template <class Word>
bool storeNewWord(void* stored, const void* candidate) {
  Word old;
  Word now;
  std::memcpy(&old, stored, sizeof(Word));
  std::memcpy(&now, candidate, sizeof(Word));
  if (old == now) return false;
  std::memcpy(stored, &now, sizeof(Word));
  return true;
}

/// Ints first: most cells hold one.
inline bool storeNewWord(void* stored, const void* candidate, std::size_t wordSize) {
  if (wordSize == 4) [[likely]]
    return storeNewWord<std::uint32_t>(stored, candidate);
  if (wordSize == 8) return storeNewWord<std::uint64_t>(stored, candidate);
  if (wordSize == 1) return storeNewWord<std::uint8_t>(stored, candidate);
  return storeNewWord<std::uint16_t>(stored, candidate);
}

/// Room for one value of a given type, which never moves. Small values live inside it.
class AnyValue {
 public:
  explicit AnyValue(const EventType& type);
  AnyValue(const EventType& type, const void* value) : AnyValue(type) { set(value); }
  AnyValue(const AnyValue&) = delete;
  AnyValue& operator=(const AnyValue&) = delete;
  ~AnyValue();

  /// Null while empty.
  void* get() const { return _isSet ? _room : nullptr; }
  /// Where the value lives, set or not.
  void* room() const { return _room; }
  void set(const void* value);
  void clear();

 private:
  static constexpr std::size_t inlineSize = 48;

  alignas(std::max_align_t) std::byte _inline[inlineSize];
  const EventType& _type;
  void* _room;
  bool _isSet = false;
};

}  // namespace brisk::rx
