#include "Code/Lib/Functional/Exts/RandomChoice.h"

#include <cstdint>

namespace brisk::Exts {

namespace {

int wrappingProduct(int value, std::uint32_t factor) {
  return static_cast<int>(static_cast<std::uint32_t>(value) * factor);
}

}  // namespace

int getRandomIndexInArray2D(int x, int y, int arrayLength) {
  if (arrayLength < 1) throw std::out_of_range("There is no index to choose");
  int hash = wrappingProduct(x, 73856093) ^ wrappingProduct(y, 19349663);
  hash = wrappingProduct(hash ^ (hash >> 13), 204156469);
  // The shift fills with the sign, so this also clears the sign bit.
  hash ^= hash >> 16;
  return hash % arrayLength;
}

}  // namespace brisk::Exts
