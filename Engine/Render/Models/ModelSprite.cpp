/*
 * Draws a model, or the renderers of a template, off screen and hands back the pixels as the
 * sprite's bitmap. The drawings are collected first, then a camera is fitted to their projected
 * extent, and MeshPasses receives that view before the drawings, is sorted and is painted. Last,
 * the border of the picture is faded. The drawings only borrow their meshes, materials and shadow
 * boxes, so these must stay alive until the picture is taken.
 */
#include "Engine/Render/Models/ModelSprite.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Render/Gl/GlTarget.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Models/Model.h"
#include "Engine/Render/Pipeline/MeshDrawing.h"
#include "Engine/Render/Pipeline/MeshPainter.h"
#include "Engine/Render/Pipeline/MeshPasses.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

/// The box around all vertices, after `projection`.
Bounds extentOf(const std::vector<MeshDrawing>& drawings, const Matrix4& projection) {
  // The box starts inside out, so that the first vertex sets both of its corners.
  Vector3 min = Vector3::one() * math::infinity;
  Vector3 max = -min;
  for (const MeshDrawing& drawing : drawings) {
    const Matrix4 matrix = projection * drawing.toWorld;
    for (const Vector3 position : drawing.mesh->positions()) {
      const Vector3 projected = matrix.projectPoint(position);
      min = componentMin(min, projected);
      max = componentMax(max, projected);
    }
  }
  return Bounds::fromMinMax(min, max);
}

/// Looks at the drawings from far enough for a mild perspective, so that they take up `fill` of the picture.
SceneView portraitOf(const std::vector<MeshDrawing>& drawings, Quaternion gaze, float aspect, float fill) {
  const Bounds subject = extentOf(drawings, {});
  const float span = subject.size.magnitude();
  SceneView view;
  // The subject lies within half a span of its centre, so the near and far planes below, at one
  // and four spans, cannot cut it: with a span of 2 the eye is 5 away, the subject lies between 4
  // and 6, and the planes are at 2 and 8.
  view.eye = subject.center + gaze * Vector3::back() * (2.5f * span);
  // Only the yaw of the gaze turns the sun, so the light falls from the same side of the picture
  // whichever side of the subject is shown.
  view.lighting.towardSun = Quaternion::euler(0, gaze.eulerAngles().y, 0) * Vector3(-0.35f, 0.75f, -0.55f).normalized();
  view.lighting.shadowHeight = subject.min().y;
  view.lighting.shadow.a = 0.3f;

  const Matrix4 unfitted =
      Matrix4::perspective(30, aspect, span, 4 * span) * Matrix4::trs(view.eye, gaze, Vector3::one()).inverse();
  const Bounds seen = extentOf(drawings, unfitted);
  // The visible range is 2 wide, and the longer side decides. With a fill of 0.84 and a longer
  // side of 0.5, the zoom is 3.36 and that side becomes 1.68 wide. The matrix below also moves the
  // centre to 0 and leaves depth as it was.
  const float zoom = 2 * fill / std::max(seen.size.x, seen.size.y);
  view.viewProjection = Matrix4::trs(Vector3(seen.center.xy() * -zoom), {}, {zoom, zoom, 1}) * unfitted;
  return view;
}

// Multisampled pixels cannot be read back directly, so they are resolved into a plain target
// first. That target has to be bound before copyToBound, which writes to whatever is bound.
std::vector<std::uint8_t> photograph(const MeshPasses& passes, int width, int height) {
  GlTarget samples(GlTarget::Kind::MultisampledWithDepth);
  samples.bind(width, height);
  MeshPainter::clear(Color::clear());
  passes.paint(MeshPainter::shared());
  GlTarget picture(GlTarget::Kind::ColorOnly);
  picture.bind(width, height);
  samples.copyToBound();
  return picture.readPixels();
}

/// Lets a shadow that reaches the frame fade out instead of being cut off.
void fadeMargin(Bitmap& bitmap, float margin) {
  // Gives 0 at the outermost pixel and 1 from the margin inward: with a length of 100 and a margin
  // of 0.08, pixel 4 gets 0.5 and pixel 8 gets 1.
  const auto opacity = [margin](int pixel, int length) {
    const float fromEdge = static_cast<float>(std::min(pixel, length - 1 - pixel)) / static_cast<float>(length);
    return math::smoothStep(0, 1, fromEdge / margin);
  };
  // A pixel has four bytes, so i / 4 is its index. Alpha shrinks along with the colours, which
  // keeps them premultiplied.
  for (int i = 0; i < std::ssize(bitmap.pixels); ++i) {
    const float kept = opacity(i / 4 % bitmap.width, bitmap.width) * opacity(i / 4 / bitmap.width, bitmap.height);
    bitmap.pixels[i] = static_cast<std::uint8_t>(static_cast<float>(bitmap.pixels[i]) * kept);
  }
}

}  // namespace

REGISTER_KIND(Asset, ModelSprite);

Bitmap ModelSprite::rasterise(int width, int height) const {
  // The margin is room for the shadow.
  const float margin = _shadow ? 0.08f : 0.03f;
  const std::vector<MeshDrawing> subject = drawings();
  // glGetString returns null without a current context, so this test comes before any GL object is
  // made. An empty subject would leave the camera no box to fit.
  if (subject.empty() || glGetString(GL_VERSION) == nullptr) return {};
  MeshPasses passes;
  // The half turn puts the eye on the +z side when _yaw is 0.
  passes.begin(
      portraitOf(subject, Quaternion::euler(_pitch, 180 + _yaw, 0), _size.x / _size.y, (1 - 2 * margin) * _zoom));
  for (const MeshDrawing& drawing : subject) drawing.addTo(passes);
  passes.sort();
  Bitmap bitmap{width, height, photograph(passes, width, height)};
  fadeMargin(bitmap, margin);
  return bitmap;
}

std::vector<MeshDrawing> ModelSprite::drawings() const {
  std::vector<MeshDrawing> drawings;
  if (_model) drawings.push_back({.mesh = _model->mesh().get(), .shadowCasters = _model->shadowCasters()});
  if (_template) {
    for (const Handle<MeshRenderer> renderer : _template->componentsInChildren<MeshRenderer>()) {
      if (renderer->enabled() && renderer->mesh()) drawings.push_back(renderer->drawing());
    }
  }
  if (drawings.empty()) return drawings;
  // Only the first drawing is restyled; a template's further renderers keep their own look.
  // Properties of that drawing still overrule these materials, because addTo applies them later.
  if (!_materials.empty()) drawings.front().materials = _materials;
  drawings.front().color = drawings.front().color * _color;
  if (!_shadow) {
    for (MeshDrawing& drawing : drawings) drawing.shadowCasters = {};
  }
  return drawings;
}

void ModelSprite::check(ContentCheck& check) const {
  check.require(_model.exists() != _template.exists(), "a model sprite needs either _model or _template");
  check.require(_size.x > 0 && _size.y > 0, "a sprite's size must be above 0");
}

}  // namespace brisk
