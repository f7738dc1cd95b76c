/*
 * Builds a crowded scene once, in onCreated, and then moves each projectile and rewrites each
 * label in every frame. The floor is centred on the origin with tiles one unit wide, and halfFloor
 * gives the bounds that tiling, random placement and bouncing share. The prefabs and counts are
 * authored; the two vectors hold what was created from them.
 */
#include <string>
#include <vector>

#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Text/WorldText.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {
namespace {

/// Fills the benchmark scene with more than any of the games shows at once: a room of tiles, projectiles that bounce
/// between its edges, and numbers that all change in every frame.
class BenchmarkCrowd : public Component {
 public:
  void onCreated() override {
    layTiles();
    for (int count = 0; count < _projectileCount; ++count) {
      const Vector3 position = anywhereAt(flightHeight);
      const Quaternion heading = Quaternion::euler({0, Random::range(0.f, 360.f), 0});
      _projectiles.push_back(instantiate(_projectile, position, heading, sceneObject()));
    }
    for (int count = 0; count < _labelCount; ++count) {
      _labels.push_back(instantiate(_label, anywhereAt(labelHeight), {}, sceneObject()));
    }
  }

  void onFrame() override {
    for (const Handle<SceneObject> projectile : _projectiles) fly(*projectile);
    for (const Handle<WorldText> label : _labels) label->setText(std::to_string(Random::range(1, highestNumber)));
    _score->setText(std::to_string(Clock::frameCount()));
  }

 private:
  static constexpr float flightHeight = 0.5f;
  static constexpr float labelHeight = 1.2f;
  static constexpr float speed = 8;
  static constexpr int highestNumber = 10'000;

  // Converts before it divides, so that an odd count keeps its half: 9 columns and 16 rows give
  // (4.5, 8). The y stands for depth, which is z in the scene.
  Vector2 halfFloor() const { return Vector2(static_cast<float>(_columns), static_cast<float>(_rows)) / 2; }

  Vector3 anywhereAt(float height) const {
    const float x = Random::range(-halfFloor().x, halfFloor().x);
    return {x, height, Random::range(-halfFloor().y, halfFloor().y)};
  }

  void layTiles() {
    for (int row = 0; row < _rows; ++row) {
      for (int column = 0; column < _columns; ++column) {
        // The half moves from a tile's corner to its centre: 4 columns give -1.5, -0.5, 0.5 and
        // 1.5.
        const Vector2 place = Vector2(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f) - halfFloor();
        const bool isEdge = row == 0 || row == _rows - 1 || column == 0 || column == _columns - 1;
        const auto tile = instantiate(isEdge ? _wall : _tile, {place.x, 0, place.y}, {}, sceneObject());
        // Colours every other inner tile like a chessboard; the walls keep their own colour.
        if (!isEdge && (row + column) % 2 == 0) tile->setColor(_otherTileColor);
      }
    }
  }

  void fly(SceneObject& projectile) const {
    const Vector3 position = projectile.localPosition() + projectile.forward() * (speed * Clock::deltaTime());
    // The step is tested before it is taken. One that would leave the floor is dropped and the
    // projectile only turns towards a random point inside, so it never stands outside the bounds
    // and flies on in the next frame.
    if (std::abs(position.x) > halfFloor().x || std::abs(position.z) > halfFloor().y) {
      projectile.lookAt(anywhereAt(flightHeight));
    } else {
      projectile.setLocalPosition(position);
    }
  }

  Handle<MeshRenderer> _tile;
  Color _otherTileColor;
  Handle<MeshRenderer> _wall;
  int _columns = 0;
  int _rows = 0;
  Handle<SceneObject> _projectile;
  int _projectileCount = 0;
  Handle<WorldText> _label;
  int _labelCount = 0;
  // Written in every frame without a check, so it has to be set even when both counts are 0.
  Handle<TextLabel> _score;
  AUTHORED_FIELDS(_tile, _otherTileColor, _wall, _columns, _rows, _projectile, _projectileCount, _label, _labelCount,
                  _score);

  std::vector<Handle<SceneObject>> _projectiles;
  std::vector<Handle<WorldText>> _labels;
};

REGISTER_KIND(Component, BenchmarkCrowd);

}  // namespace
}  // namespace brisk
