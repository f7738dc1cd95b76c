/*
 * Uploads a whole draw list at once, then makes one GL draw call for each batch, in list order,
 * since later triangles blend over earlier ones. The three public calls share Pipeline::paint and
 * differ only in projection, area, fog and depth test. A batch's paint selects one of three
 * programs built from the same source. The shading bytes of each vertex then say whether to sample
 * the texture, add light or cut along a field's edge, which lets unlike shapes share a call.
 */
#include "Engine/Render/Sprites/DrawListPainter.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>

#include "Engine/Render/Gl/GlGeometry.h"
#include "Engine/Render/Gl/GlProgram.h"
#include "Engine/Render/Sprites/DrawList.h"
#include "Engine/Render/Sprites/DrawListSource.h"
#include "Engine/Render/Texture.h"

namespace brisk {
namespace {

// Colours arrive straight and leave multiplied by their alpha, as the blend function in
// Pipeline::paint expects. Fog goes by gl_Position.w, the depth along the view in a perspective
// projection.
constexpr const char* vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 shading;
uniform mat4 projection;
uniform vec2 fogRamp;
out vec2 vUv;
// A multisampled pixel's centre may lie outside the triangle, where the atlas holds something else.
centroid out vec2 vUvInside;
out vec4 vColor;
out float vFog;
flat out vec3 vShading;

void main() {
  gl_Position = projection * vec4(position, 1.0);
  vUv = uv;
  vUvInside = uv;
  vColor = vec4(color.rgb * color.a, color.a);
  vFog = clamp((gl_Position.w - fogRamp.x) * fogRamp.y, 0.0, 1.0);
  vShading = shading;
}
)";

// The result is premultiplied, so writing an alpha of 0 adds light under the same blend function.
constexpr const char* fragmentShader = R"(
uniform sampler2D picture;
uniform vec2 fieldPerUv;
uniform vec3 fogColor;
in vec2 vUv;
centroid in vec2 vUvInside;
in vec4 vColor;
in float vFog;
flat in vec3 vShading;
out vec4 result;

vec4 textured() {
  vec4 texel = texture(picture, vUvInside);
  vec4 pictured = mix(vec4(1.0), texel, vShading.x);
#ifdef Fields
  vec2 alongX = dFdx(vUv) * fieldPerUv;
  vec2 alongY = dFdy(vUv) * fieldPerUv;
  float edge = vShading.z;
  // Far away, the ramp must still end inside the field, or the glyph's whole rectangle would show.
  float fieldPerPixel = clamp(sqrt(0.5 * (dot(alongX, alongX) + dot(alongY, alongY))), 0.001, 2.0 * edge + 0.001);
  float coverage = clamp((texel.a - edge) / fieldPerPixel + 0.5, 0.0, 1.0);
  return edge > 0.0 ? vec4(coverage) : pictured;
#else
  return pictured;
#endif
}

void main() {
  vec4 color = vColor;
#ifndef Colors
  color *= textured();
#endif
  color.a *= 1.0 - vShading.y;
  result = vec4(mix(color.rgb, fogColor * color.a, vFog), color.a);
}
)";

// The locations must match those in the vertex shader. Unit bytes arrive as 0 to 1, so a shading
// byte of 0xFF reads as 1.
constexpr std::array<GlAttribute, 4> vertexLayout{{
    {0, 3, GlAttribute::Type::Float, offsetof(DrawList::Vertex, position)},
    {1, 2, GlAttribute::Type::Float, offsetof(DrawList::Vertex, uv)},
    {2, 4, GlAttribute::Type::UnitByte, offsetof(DrawList::Vertex, color)},
    {3, 4, GlAttribute::Type::UnitByte, offsetof(DrawList::Vertex, shading)},
}};

void setEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

void clipTo(const Rect& visible) {
  // Rounds the edges rather than the size, so that neighbouring clips meet without a gap: 10.4 to
  // 20.6 becomes 10 to 21, which is 11 wide.
  int left = math::roundToInt(visible.xMin());
  int bottom = math::roundToInt(visible.yMin());
  glScissor(left, bottom, math::roundToInt(visible.xMax()) - left, math::roundToInt(visible.yMax()) - bottom);
}

// The fragment source begins with a line break, which ends the #define line.
GlProgram programFor(const char* paint) { return {vertexShader, std::string("#define ") + paint + fragmentShader}; }

void use(GlProgram& program, const Matrix4& projection, const DrawListPainter::Fog& fog) {
  program.use();
  glUniformMatrix4fv(program.uniform("projection"), 1, GL_FALSE, projection.data());
  // From 10 to 30 the factor is 0.05, so a depth of 20 is half fogged; a factor of 0 turns the fog
  // off.
  glUniform2f(program.uniform("fogRamp"), fog.start, fog.end > fog.start ? 1 / (fog.end - fog.start) : 0);
  glUniform3f(program.uniform("fogColor"), fog.color.r, fog.color.g, fog.color.b);
}

void use(GlProgram& program, const Texture& texture) {
  texture.bind();
  // How far the field could run across the whole texture: 10 times its range for 260 texels. The
  // shader multiplies it by the change of uv per pixel, to make the edge's ramp about one pixel
  // wide.
  glUniform2f(program.uniform("fieldPerUv"), static_cast<float>(texture.width()) / DrawList::fieldRange,
              static_cast<float>(texture.height()) / DrawList::fieldRange);
}

}  // namespace

struct DrawListPainter::Pipeline {
  /// By `DrawList::Paint`.
  std::array<GlProgram, 3> programs{programFor("Colors"), programFor("Pictures"), programFor("Fields")};
  GlGeometry geometry;

  void paint(const DrawList& list, const Rect& area, const Matrix4& projection, const Fog& fog, bool depthTest) {
    if (list.empty() || area.height <= 0) return;
    geometry.bind();
    geometry.setVertices(list.vertices(), vertexLayout);
    geometry.setIndices(list.indices());

    setEnabled(GL_DEPTH_TEST, depthTest);
    // Blended triangles must not hide what is painted after them, and mirrored or turned shapes
    // must show from behind.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list.batches()) {
      GlProgram& program = programs.at(static_cast<std::size_t>(batch.paint));
      use(program, projection, fog);
      if (batch.texture) use(program, *batch.texture);
      // The area also bounds batches without a clip, which keeps the pixels below paintScreen's
      // `bottom` untouched.
      clipTo(batch.clip ? batch.clip->intersection(area) : area);
      geometry.draw(batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Clearing the depth buffer obeys this mask too, so a later clear would do nothing if it
    // stayed off.
    glDepthMask(GL_TRUE);
  }
};

DrawListPainter::DrawListPainter() : _pipeline(std::make_unique<Pipeline>()) {}

DrawListPainter::~DrawListPainter() = default;

void DrawListPainter::paintScreen(const DrawList& list, const DrawView& view, float bottom) {
  Matrix4 projection = Matrix4::orthographic(0, view.screenSize.x, 0, view.screenSize.y, -1, 1);
  // A panel that is turned about x or y leaves the screen's plane, and must not be cut off for it.
  projection.at(2, 2) = 0;
  // Only the scissor area starts at `bottom`; the projection still spans the whole screen, so
  // positions do not shift.
  _pipeline->paint(list, Rect::fromMinMax({0, bottom}, view.screenSize), projection, {}, false);
}

void DrawListPainter::paintWorld(const DrawList& list, const DrawView& view, const Fog& fog) {
  _pipeline->paint(list, {{0, 0}, view.screenSize}, view.viewProjection, fog, true);
}

void DrawListPainter::paintOverWorld(const DrawList& list, const DrawView& view) {
  _pipeline->paint(list, {{0, 0}, view.screenSize}, view.viewProjection, {}, false);
}

}  // namespace brisk
