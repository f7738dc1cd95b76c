#pragma once

#include <memory>

namespace brisk {

struct GObjectRelease {
  void operator()(void* object) const;
};

/// Owns one reference to an object of Pango or librsvg.
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

}  // namespace brisk
