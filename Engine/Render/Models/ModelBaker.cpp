/*
 * Turns a model's tree of parts into one mesh with colours and finishes. A `Baker` walks the tree,
 * handing down transform, colour and finish in `Surroundings`, and appends each primitive's
 * vertices in the outermost model's space. `finish` comes after the whole walk, since ground
 * shading needs the full height and hiding needs every solid. The vertex lists run in parallel:
 * each point has one entry in positions, normals, colours and finishes.
 */
#include "Engine/Render/Models/ModelBaker.h"

#include <algorithm>

#include "Engine/Render/Models/Model.h"
#include "Engine/Render/Models/Primitives.h"
#include "Engine/Render/Models/Solid.h"

namespace brisk {
namespace {

using Shape = ModelPart::Shape;
using Paint = ModelPart::Paint;
using Mirror = ModelPart::Mirror;

/// What a part inherits from the groups and models around it.
struct Surroundings {
  Matrix4 toModel;
  Color color = Color::white();
  Paint paint = Paint::None;
  float gloss = 0.3f;
  float glow = 0;
  /// Takes the place of the main paint.
  std::optional<Color> mainFill;
  // Set once a model around has taken on the shadow, so that nested ones add none.
  bool castsShadow = false;
};

Matrix4 scaling(Vector3 scale) { return Matrix4::trs({}, {}, scale); }

Bounds boundsOf(std::span<const Vector3> positions) {
  Bounds bounds{positions.empty() ? Vector3() : positions.front(), {}};
  for (const Vector3 position : positions) bounds.encapsulate(position);
  return bounds;
}

/// Small parts get few facets: triangles are what a crowded frame pays for.
primitives::Rounding roundingOf(const ModelPart& part, float scale) {
  constexpr float defaultRadiusShare = 0.15f;
  const Vector3 size = part.size;
  float width = std::max(size.x, size.z);
  if (part.shape == Shape::Lathe) {
    width = 0;
    for (const Vector2 point : part.points) width = std::max(width, 2 * point.x);
  }
  const float radius = part.radius.value_or(defaultRadiusShare * std::min({size.x, size.y, size.z, width}));
  // Even, from 8 to 24: at scale 1, a width of 1 gives 3 + 6 = 9 and so 18 sides, and a width of
  // 0.04 gives 4.2, rounded to 4, so 8.
  const int sides = 2 * math::clamp(math::roundToInt(3 + 6 * std::sqrt(width * scale)), 4, 12);
  const int steps = radius * scale > 0.1f || part.shape == Shape::Torus ? 2 : 1;
  return {radius, part.steps.value_or(steps), part.sides.value_or(sides)};
}

Surface primitiveOf(const ModelPart& part, primitives::Rounding rounding) {
  switch (part.shape) {
    case Shape::Plane:
      return primitives::plane(part.size);
    case Shape::Box:
      return primitives::box(part.size, rounding);
    case Shape::Wedge:
      return primitives::wedge(part.size, rounding);
    case Shape::Extrusion:
      return primitives::extrusion(part.points, part.size.z, rounding);
    case Shape::Sphere:
      return primitives::sphere(part.size, rounding);
    case Shape::Cylinder:
      return primitives::cylinder(part.size, rounding);
    case Shape::Cone:
      return primitives::cone(part.size, rounding);
    case Shape::Capsule:
      return primitives::capsule(part.size, rounding);
    case Shape::Torus:
      return primitives::torus(part.size, rounding);
    case Shape::Lathe:
      return primitives::lathe(part.points, rounding);
    case Shape::None:
      break;
  }
  return {};
}

std::vector<Vector3> reflectionsOf(Mirror mirror) {
  switch (mirror) {
    case Mirror::X:
      return {{1, 1, 1}, {-1, 1, 1}};
    case Mirror::Y:
      return {{1, 1, 1}, {1, -1, 1}};
    case Mirror::Z:
      return {{1, 1, 1}, {1, 1, -1}};
    case Mirror::XZ:
      return {{1, 1, 1}, {-1, 1, 1}, {1, 1, -1}, {-1, 1, -1}};
    case Mirror::None:
      break;
  }
  return {{1, 1, 1}};
}

/// Where each copy of the part stands in its parent.
std::vector<Matrix4> placementsOf(const ModelPart& part) {
  const Matrix4 step = Matrix4::trs(part.repeat.step, Quaternion::euler(part.repeat.turn), Vector3::one());
  Matrix4 copy = Matrix4::trs(part.at, Quaternion::euler(part.rotate), Vector3::one() * part.scale);
  std::vector<Matrix4> placements;
  // Each copy is the last one moved in the parent's space, so a turn swings it round the parent's
  // origin. With a step of 2 along x and no turn, three copies from x = 1 stand at 1, 3 and 5.
  for (int i = 0; i < part.repeat.count; ++i, copy = step * copy) {
    // Mirrored after it is placed, so across the parent's planes and not the part's own middle.
    // Three repeats with XZ give 12 copies.
    for (const Vector3 reflection : reflectionsOf(part.mirror)) placements.push_back(scaling(reflection) * copy);
  }
  return placements;
}

std::uint8_t toByte(float share) { return static_cast<std::uint8_t>(math::roundToInt(math::clamp01(share) * 255)); }

class Baker {
 public:
  void addModel(const Model& model, Surroundings around) {
    const std::size_t first = _positions.size();
    // Only the outermost model with a shadow gets a box, which takes in the vertices added from
    // `first` on, nested models' too.
    const bool ownsShadow = model.hasShadow() && !around.castsShadow;
    around.castsShadow |= ownsShadow;
    for (const ModelPart& part : model.parts()) addPart(part, around);
    if (ownsShadow) _shadowCasters.push_back(boundsOf(std::span(_positions).subspan(first)));
  }

  BakedModel finish() {
    // Reads the vertex lists, so it comes before they are moved out.
    shadeTowardTheGround();
    const auto isPainted = [](Mesh::Finish finish) { return finish.mainPaint != 0 || finish.trimPaint != 0; };
    // When no vertex takes a paint, all take the main one, so that the first material's colour
    // still reaches the model.
    if (std::none_of(_finishes.begin(), _finishes.end(), isPainted)) {
      for (Mesh::Finish& finish : _finishes) finish.mainPaint = toByte(1);
    }
    BakedModel baked{.shadowCasters = std::move(_shadowCasters)};
    baked.mesh.setPositions(std::move(_positions));
    baked.mesh.setNormals(std::move(_normals));
    baked.mesh.setColors(std::move(_colors));
    baked.mesh.setFinishes(std::move(_finishes));
    // Comes after the positions, against which the indices are checked.
    baked.mesh.setTriangles(visibleTriangles());
    return baked;
  }

 private:
  struct Primitive {
    Surface surface;
    std::size_t firstVertex = 0;
  };

  void addPart(const ModelPart& part, const Surroundings& around) {
    Surroundings own = around;
    if (part.model) {
      // The colour given to a nested model fills its main paint and leaves its other colours
      // alone.
      if (part.color) own.mainFill = part.color;
      own.color = Color::white();
    } else {
      own.color = part.color.value_or(own.color);
    }
    own.paint = part.paint.value_or(own.paint);
    own.gloss = part.gloss.value_or(own.gloss);
    own.glow = part.glow.value_or(own.glow);

    // A group's size stretches what is in it; a shape's size goes to its primitive instead.
    const Matrix4 stretch = scaling(part.shape == Shape::None ? part.size : Vector3::one());
    for (const Matrix4& placement : placementsOf(part)) {
      own.toModel = around.toModel * placement * stretch;
      if (part.shape != Shape::None) addPrimitive(part, own);
      if (part.model) addModel(*part.model, own);
      for (const ModelPart& inner : part.parts) addPart(inner, own);
    }
  }

  void addPrimitive(const ModelPart& part, const Surroundings& own) {
    Surface surface = primitiveOf(part, roundingOf(part, own.toModel.column(0).magnitude()));
    // Comes before bending and placing, as top and bottom are meant in the part's own upright
    // space.
    addColors(part, own, surface);
    surface.deformTop(part.size.y, part.taper, part.lean);
    surface.transform(own.toModel);
    const std::size_t firstVertex = _positions.size();
    for (const Surface::Point& point : surface.points) {
      _positions.push_back(point.position);
      _normals.push_back(point.normal);
    }
    // A plane has no inside to hide things in.
    if (part.shape != Shape::Plane) _solids.emplace_back(surface);
    _primitives.push_back({std::move(surface), firstVertex});
  }

  /// Models are made by pushing primitives into each other, and a software rasteriser pays in full for what is buried.
  std::vector<int> visibleTriangles() {
    std::vector<int> triangles;
    for (auto& [surface, firstVertex] : _primitives) {
      const Bounds bounds = surface.bounds();
      for (const Solid& solid : _solids) {
        // Equal bounds mean the primitive's own solid, or one that fills the same box.
        if (solid.bounds() != bounds && solid.bounds().intersects(bounds)) solid.hide(surface);
      }
      // Shifts the surface's own indices to where its vertices start in the mesh. Vertices left
      // without a triangle stay in the lists, and `Mesh::upload` skips them.
      for (const std::uint32_t index : surface.indices) triangles.push_back(static_cast<int>(firstVertex + index));
    }
    return triangles;
  }

  void addColors(const ModelPart& part, const Surroundings& own, const Surface& surface) {
    const bool isFilled = own.paint == Paint::Main && own.mainFill;
    const Color fill = isFilled ? *own.mainFill : Color::white();
    // The fill is multiplied into the vertex colour below, so the first material's colour must not
    // tint it as well.
    const Mesh::Finish finish{toByte(own.paint == Paint::Main && !isFilled ? 1 : 0),
                              toByte(own.paint == Paint::Trim ? 1 : 0), toByte(own.gloss), toByte(own.glow)};
    float bottom = math::infinity;
    float top = -math::infinity;
    for (const Surface::Point& point : surface.points) {
      bottom = std::min(bottom, point.position.y);
      top = std::max(top, point.position.y);
    }
    for (const Surface::Point& point : surface.points) {
      // Halfway up, the colour is an even mix of the part's own and its top colour.
      const float rise = math::inverseLerp(bottom, top, point.position.y);
      _colors.push_back(lerp(own.color, part.topColor.value_or(own.color), rise) * fill);
      _finishes.push_back(finish);
    }
  }

  /// Less light reaches the foot of a thing; darkening it there makes it sit on the ground.
  void shadeTowardTheGround() {
    constexpr Color deepestShade{0.83f, 0.83f, 0.9f};
    constexpr float shadedShare = 0.6f;
    const Bounds bounds = boundsOf(_positions);
    const float bottom = bounds.min().y;
    for (std::size_t i = 0; i < _positions.size(); ++i) {
      // Runs from 0 at 60% of the height to 1 at the foot: in a model 10 high, it is 0 at 6 and
      // 0.5 at 3.
      const float depth = math::inverseLerp(bottom + bounds.size.y * shadedShare, bottom, _positions[i].y);
      // Faces that point straight up stay bright, and so does what glows; walls and undersides
      // take the full shade.
      const float shade = _finishes[i].glow > 0 ? 0 : depth * math::clamp01(1 - _normals[i].y);
      _colors[i] = _colors[i] * lerp(Color::white(), deepestShade, shade);
    }
  }

  std::vector<Vector3> _positions;
  std::vector<Vector3> _normals;
  std::vector<Color> _colors;
  std::vector<Mesh::Finish> _finishes;
  std::vector<Primitive> _primitives;
  std::vector<Solid> _solids;
  std::vector<Bounds> _shadowCasters;
};

}  // namespace

BakedModel bake(const Model& model) {
  // One baker serves one model, as `finish` moves its lists out.
  Baker baker;
  baker.addModel(model, {});
  return baker.finish();
}

}  // namespace brisk
