/*
 * Keeps shader sources so that a program can be built on first use and again in a new context.
 * `use` links when the GL object is new and then makes it current; `uniform` looks locations up in
 * that program and remembers them until the next link.
 */
#include "Engine/Render/Gl/GlProgram.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace brisk {
namespace {

using Message = std::array<char, 2048>;

void attachShader(GLuint program, GLenum stage, const std::string& source) {
  // The version directive has to come before everything else in a shader, so the sources must not
  // bring their own. Null lengths mean that both pieces end at their terminator.
  const std::array<const char*, 2> pieces{"#version 300 es\nprecision highp float;\n", source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  Message message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  glAttachShader(program, shader);
  // GL only marks an attached shader for deletion; it lives until the program lets go of it.
  glDeleteShader(shader);
  if (compiled == GL_FALSE) throw std::runtime_error(std::string("A shader does not compile: ") + message.data());
}

}  // namespace

GlProgram::GlProgram(std::string vertexSource, std::string fragmentSource)
    : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

void GlProgram::use() {
  if (_program.createIfMissing()) link();
  glUseProgram(_program.id());
}

int GlProgram::uniform(const char* name) {
  for (const auto& [known, location] : _uniforms) {
    // Compares addresses, not text, which is quick; equal text at another address merely gets a
    // second entry.
    if (known == name) return location;
  }
  return _uniforms.emplace_back(name, glGetUniformLocation(_program.id(), name)).second;
}

void GlProgram::link() {
  // Locations belong to one linked program, so those of an earlier context may not carry over.
  _uniforms.clear();
  attachShader(_program.id(), GL_VERTEX_SHADER, _vertexSource);
  attachShader(_program.id(), GL_FRAGMENT_SHADER, _fragmentSource);
  glLinkProgram(_program.id());
  GLint linked = GL_FALSE;
  glGetProgramiv(_program.id(), GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  Message message{};
  glGetProgramInfoLog(_program.id(), message.size(), nullptr, message.data());
  throw std::runtime_error(std::string("A shader program does not link: ") + message.data());
}

}  // namespace brisk
