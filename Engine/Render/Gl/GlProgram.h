#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Render/Gl/GlName.h"

namespace brisk {

/// A shader program, compiled when first used. The version and precision lines are added to both sources.
class GlProgram {
 public:
  GlProgram(std::string vertexSource, std::string fragmentSource);

  /// Throws with the compiler's message when a source is faulty.
  void use();
  /// The location of a uniform of the program in use; -1, which GL ignores, when it has none. `name` is a literal.
  int uniform(const char* name);

 private:
  void link();

  std::string _vertexSource;
  std::string _fragmentSource;
  GlName _program{GlName::Kind::Program};
  std::vector<std::pair<const char*, int>> _uniforms;
};

}  // namespace brisk
