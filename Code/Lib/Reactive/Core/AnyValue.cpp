/*
 * Holds one type-erased value inline or, above 48 bytes, in a heap block chosen at construction,
 * so its address stays fixed.
 */
#include "Code/Lib/Reactive/Core/AnyValue.h"

#include <cstring>
#include <utility>

namespace brisk::rx {

AnyValue::AnyValue(const EventType& type)
    : _type(type), _room(type.size <= inlineSize ? static_cast<void*>(_inline) : ::operator new(type.size)) {}

AnyValue::~AnyValue() {
  clear();
  if (_type.size > inlineSize) ::operator delete(_room);
}

void AnyValue::set(const void* value) {
  // The old value is destroyed first, so `value` must not point into it.
  clear();
  if (_type.copy) {
    _type.copy(_room, value);
  } else {
    std::memcpy(_room, value, _type.size);
  }
  // Marked last, so a copy that throws leaves this empty.
  _isSet = true;
}

void AnyValue::clear() {
  if (std::exchange(_isSet, false) && _type.destroy) _type.destroy(_room);
}

}  // namespace brisk::rx
