#pragma once

namespace brisk {

/// Authored data that caches what it builds from its fields.
class Invalidatable {
 public:
  /// For tools that change the fields: the next use builds anew.
  virtual void invalidate() = 0;

 protected:
  ~Invalidatable() = default;
};

}  // namespace brisk
