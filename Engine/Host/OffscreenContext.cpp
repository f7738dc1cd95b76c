/*
 * Makes an EGL context current with no window or surface behind it. The steps depend on each
 * other: display, initialisation, context, then making it current, and a failure at one of them
 * throws with its name. Destruction lets the renderer release its part first and then undoes the
 * steps in reverse.
 */
#include "Engine/Host/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "Engine/Host/Heap.h"
#include "Engine/Render/FrameRenderer.h"

namespace brisk {
namespace {

void require(bool succeeded, const char* step) {
  if (succeeded) return;
  // eglGetError reports on the latest EGL call only, so it is read here, before another call
  // replaces the code.
  throw std::runtime_error(
      fmt::format("Cannot draw: no OpenGL ES 3 driver is available ({} failed with {:#x})", step, eglGetError()));
}

}  // namespace

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  keepFreedMemory();
  require(_display != EGL_NO_DISPLAY, "eglGetPlatformDisplay");
  require(eglInitialize(_display, nullptr, nullptr) == EGL_TRUE, "eglInitialize");
  // Pairs of name and value, closed by EGL_NONE. EGL's default API is OpenGL ES, so the 3 means ES
  // 3.
  constexpr std::array<EGLint, 3> version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version.data());
  require(_context != EGL_NO_CONTEXT, "eglCreateContext");
  require(eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context) == EGL_TRUE, "eglMakeCurrent");
}

OffscreenContext::~OffscreenContext() {
  // Comes first, while the context is still current, as GL calls need one.
  FrameRenderer::releaseContext();
  eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(_display, _context);
  eglTerminate(_display);
}

}  // namespace brisk
