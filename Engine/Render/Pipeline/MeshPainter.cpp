/*
 * Draws batches of instanced meshes into whichever framebuffer is bound. Painting follows the
 * order of the queue, changes the program only when a batch needs another, and sets the remaining
 * state for each batch. Programs are made at first use and kept for later calls. GL state is left
 * as the last batch set it.
 */
#include "Engine/Render/Pipeline/MeshPainter.h"

#include <GLES3/gl3.h>

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Pipeline/MeshShaders.h"
#include "Engine/Render/Texture.h"

namespace brisk {
namespace {

constexpr GlAttribute fourFloats(unsigned location, std::size_t offset) {
  return {location, 4, GlAttribute::Type::Float, offset};
}

constexpr std::size_t columnSize = sizeof(Matrix4) / 4;
// A matrix attribute takes four locations in a row, one for each column, so toWorld fills 5 to 8.
// These numbers must match the shader's inputs.
constexpr std::array instanceLayout{
    fourFloats(5, offsetof(MeshInstance, toWorld)),
    fourFloats(6, offsetof(MeshInstance, toWorld) + columnSize),
    fourFloats(7, offsetof(MeshInstance, toWorld) + 2 * columnSize),
    fourFloats(8, offsetof(MeshInstance, toWorld) + 3 * columnSize),
    fourFloats(9, offsetof(MeshInstance, mainPaint)),
    fourFloats(10, offsetof(MeshInstance, trimPaint)),
    fourFloats(11, offsetof(MeshInstance, emission)),
};

void setEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

void setUniform(int location, Vector3 value) { glUniform3f(location, value.x, value.y, value.z); }
void setUniform(int location, Color value) { glUniform3f(location, value.r, value.g, value.b); }

void use(GlProgram& program, const SceneView& view) {
  // Uniform calls act on the program in use, so this has to come first.
  program.use();
  glUniformMatrix4fv(program.uniform("viewProjection"), 1, GL_FALSE, view.viewProjection.data());
  setUniform(program.uniform("eye"), view.eye);
  setUniform(program.uniform("towardSun"), view.lighting.towardSun);
  setUniform(program.uniform("sun"), view.lighting.sun);
  setUniform(program.uniform("fromSky"), view.lighting.fromSky);
  setUniform(program.uniform("fromGround"), view.lighting.fromGround);
  setUniform(program.uniform("fogColor"), view.fogColor);
  glUniform2f(program.uniform("fogStartAndDensity"), view.fogStart, view.fogDensity);
}

void setState(const MeshStyle& style) {
  setEnabled(GL_BLEND, style.blend != Blend::Opaque);
  // Colours are taken as already multiplied by their alpha, hence GL_ONE for the source. Alpha
  // itself builds up as coverage in every mode: 0.5 over 0.5 gives 0.75, which matters for
  // pictures with a transparent background.
  glBlendFuncSeparate(style.blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE,
                      style.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces leave depth alone, so they do not hide what is drawn after them.
  glDepthMask(style.blend == Blend::Opaque ? GL_TRUE : GL_FALSE);
  setEnabled(GL_CULL_FACE, style.faces != Faces::Both);
  // GL is told which side to drop, so showing back faces means culling the front ones.
  glCullFace(style.faces == Faces::Back ? GL_FRONT : GL_BACK);
  if (style.texture != nullptr) style.texture->bind();
}

}  // namespace

MeshPainter& MeshPainter::shared() {
  static MeshPainter painter;
  return painter;
}

void MeshPainter::clear(Color color) {
  // glClear obeys the depth mask, which a blended batch may have left off; without this line the
  // old depth would remain.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void MeshPainter::paint(const MeshQueue& queue, const SceneView& view, Depth depth) {
  setEnabled(GL_DEPTH_TEST, depth == Depth::Tested);
  glDepthFunc(GL_LEQUAL);
  // Clockwise triangles face the viewer here, the opposite of GL's default.
  glFrontFace(GL_CW);
  GlProgram* program = nullptr;
  for (const auto& [style, instances] : queue.batches()) {
    // Programs are compared by address, so entries of _programs must not move when another is
    // added during this loop.
    if (GlProgram& needed = programFor(style); &needed != program) {
      program = &needed;
      use(needed, view);
    }
    // Tiling belongs to the batch rather than the view, so it is set even when the program stays
    // the same.
    glUniform2f(program->uniform("tiling"), style.tiling.x, style.tiling.y);
    setState(style);
    GlGeometry& geometry = style.mesh->bind();
    geometry.setInstances<MeshInstance>(instances, instanceLayout);
    geometry.draw(0, style.mesh->triangles().size(), instances.size());
  }
}

GlProgram& MeshPainter::programFor(const MeshStyle& style) {
  // Only the shading and the presence of a texture select a program; blending and faces are plain
  // GL state, and batches with different textures share one.
  const std::pair key{style.shading, style.texture != nullptr};
  auto found = _programs.find(key);
  if (found == _programs.end()) found = _programs.emplace(key, makeMeshProgram(key.first, key.second)).first;
  return found->second;
}

}  // namespace brisk
