#pragma once

namespace brisk {

/// An OpenGL ES 3 context that needs no display. It is current for as long as it lives.
class OffscreenContext {
 public:
  /// Throws when the machine has no such driver.
  OffscreenContext();
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  void* _display;
  void* _context = nullptr;
};

}  // namespace brisk
