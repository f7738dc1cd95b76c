#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <span>
#include <vector>

#include "Engine/Render/Gl/GlName.h"

namespace brisk {

/// RGBA pixels with premultiplied alpha, bottom row first. They reach the GPU when the texture is next bound.
class Texture {
 public:
  enum class Wrap : std::uint8_t { Clamp, Repeat };
  enum class Filter : std::uint8_t { Nearest, Linear, Mipmapped };

  /// Transparent. Only the rows that `update` writes reach the GPU, which a large page that fills slowly needs; the
  /// others must never be sampled.
  Texture(int width, int height);
  /// Throws `std::invalid_argument` unless there are four bytes for each pixel.
  Texture(int width, int height, std::vector<std::uint8_t> pixels);

  int width() const { return _width; }
  int height() const { return _height; }
  std::span<const std::uint8_t> pixels() const { return {_pixels.data(), _pixels.size()}; }
  /// Replaces a rectangle; throws `std::invalid_argument` when it sticks out or `pixels` does not fill it.
  void update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

  Wrap wrap() const { return _wrap; }
  void setWrap(Wrap wrap);
  Filter filter() const { return _filter; }
  void setFilter(Filter filter);

  /// To texture unit 0.
  void bind() const;

 private:
  /// Takes memory that the system has zeroed and leaves it so: the untouched pages of a large transparent texture
  /// then cost neither time nor memory.
  template <class T>
  struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U>
    explicit ZeroedAllocator(const ZeroedAllocator<U>& /*other*/) {}
    T* allocate(std::size_t count) {
      void* memory = std::calloc(count, sizeof(T));
      if (memory == nullptr) throw std::bad_alloc();
      return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t /*count*/) noexcept { std::free(memory); }
    template <class U>
    void construct(U* /*at*/) noexcept {}
    bool operator==(const ZeroedAllocator& /*other*/) const = default;
  };

  /// The rows from `first` up to `end`: none when `end` is not above `first`.
  struct Rows {
    int first = 0;
    int end = 0;

    bool isEmpty() const { return end <= first; }
    /// Grows to hold `other` too, and so whatever lies between.
    void cover(Rows other);
  };

  void uploadChanges() const;

  int _width;
  int _height;
  std::vector<std::uint8_t, ZeroedAllocator<std::uint8_t>> _pixels;
  Wrap _wrap = Wrap::Clamp;
  Filter _filter = Filter::Linear;
  mutable GlName _name{GlName::Kind::Texture};
  /// Those that a texture made anew on the GPU, also in a new context, gets; the others are left as the GPU has them.
  Rows _writtenRows;
  /// Not yet on the GPU.
  mutable Rows _changedRows;
  mutable bool _haveParametersChanged = false;
};

}  // namespace brisk
