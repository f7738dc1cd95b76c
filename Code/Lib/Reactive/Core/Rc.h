#pragma once

#include <type_traits>
#include <utility>

/// The untyped machinery under the reactive handles. Events travel through it as `const void*`, so it is compiled once.
namespace brisk::rx {

/// An object shared by `Rc` pointers. The count is not atomic.
class RefCounted {
 public:
  RefCounted() = default;
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  void retain() { ++_owners; }
  void release() {
    if (--_owners == 0) onLastRelease();
  }
  bool isOwned() const { return _owners != 0; }

 protected:
  virtual ~RefCounted() = default;

  /// Deletes the object.
  virtual void onLastRelease();

 private:
  int _owners = 0;
};

template <class T>
class Rc {
 public:
  Rc() = default;
  explicit Rc(T* object) : _object(object) {
    if (_object) _object->retain();
  }
  Rc(const Rc& other) : Rc(other._object) {}
  Rc(Rc&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
  template <class Derived>
  requires std::is_convertible_v<Derived*, T*> Rc(const Rc<Derived>& other) : Rc(other.get()) {}
  ~Rc() {
    if (_object) _object->release();
  }

  /// The old object is released last, so whatever its destructor reaches already sees the new one.
  Rc& operator=(Rc other) noexcept {
    std::swap(_object, other._object);
    return *this;
  }

  T* get() const { return _object; }
  T* operator->() const { return _object; }
  T& operator*() const { return *_object; }
  explicit operator bool() const { return _object != nullptr; }
  bool operator==(const Rc&) const = default;

 private:
  T* _object = nullptr;
};

template <class T, class... Arguments>
Rc<T> makeRc(Arguments&&... arguments) {
  return Rc<T>(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace brisk::rx
