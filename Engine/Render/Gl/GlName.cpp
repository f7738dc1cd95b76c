/*
 * Stamps each GL object with the number of the context it was made in, and counts it as existing
 * only while that number is current. Creation and deletion both start from this test, so replacing
 * the context takes one increment and no list of objects.
 */
#include "Engine/Render/Gl/GlName.h"

#include <GLES3/gl3.h>

#include <utility>

namespace brisk {
namespace {

// Starts at 1 because a stamp of 0 marks a name that owns nothing.
unsigned currentContext = 1;

}  // namespace

GlName::GlName(GlName&& other) noexcept
    : _kind(other._kind), _id(other._id), _context(std::exchange(other._context, 0)) {}

GlName& GlName::operator=(GlName&& other) noexcept {
  // The object held before passes to `other`, whose destructor deletes it.
  std::swap(_kind, other._kind);
  std::swap(_id, other._id);
  std::swap(_context, other._context);
  return *this;
}

GlName::~GlName() {
  // An id from an abandoned context may name a different object in the new one, so it must not be
  // deleted.
  if (!exists()) return;
  switch (_kind) {
    case Kind::Buffer:
      glDeleteBuffers(1, &_id);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &_id);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &_id);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &_id);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &_id);
      break;
    case Kind::Program:
      glDeleteProgram(_id);
      break;
  }
}

bool GlName::createIfMissing() {
  if (exists()) return false;
  switch (_kind) {
    case Kind::Buffer:
      glGenBuffers(1, &_id);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &_id);
      break;
    case Kind::Texture:
      glGenTextures(1, &_id);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &_id);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &_id);
      break;
    case Kind::Program:
      _id = glCreateProgram();
      break;
  }
  _context = currentContext;
  return true;
}

void GlName::abandonAll() { ++currentContext; }

bool GlName::exists() const { return _context == currentContext; }

}  // namespace brisk
