/*
 * Runs the blocks of the road frame by frame: it drops those that ended, steps the rest, then
 * settles which numbers may show. Damage only lowers a block's number and pays for it; the next
 * step finds the number at zero or below and ends the block with debris and sound. Ending goes
 * through the block's tracker, which marks the block, while its entry stays in the list until the
 * next update. A `Vector2` here is across and along the road, so its y is the scene's z.
 */
#include "Code/Tank/Blocks/BlockField.h"

#include <algorithm>

#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Tank/Blocks/CoveredNumbers.h"
#include "Code/Tank/Run/RunContext.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Text/WorldText.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::tank {
namespace {

constexpr float payForStrongestBlock = 35;
constexpr float blocksKeptBehind = 10;
constexpr float debrisKeptBehind = 20;
constexpr float debrisForce = 1000;
constexpr float debrisForceRadius = 10;
/// Blocks that slide sideways come round again this far beyond a road's width from its centre.
constexpr float wrapMargin = 2;
/// What a block's body and a number of two digits cover, in road units. The number's height has a margin, so that the
/// numbers of a column of blocks, seen from above, do not stand in a tower that reads as one.
constexpr Vector3 bodySize{1, 0.9f, 1};
constexpr Vector2 numberSize{0.9f, 0.8f};

/// The screen rectangle around these points, of which none lies behind the camera.
Option<Rect> onScreen(const Camera& camera, std::initializer_list<Vector3> points) {
  // Inverted infinities, so that the first point sets both corners.
  Vector2 min(math::infinity, math::infinity);
  Vector2 max = -min;
  for (const Vector3 point : points) {
    const Vector3 pixel = camera.worldToScreen(point);
    if (pixel.z <= 0) return None;
    min = componentMin(min, pixel.xy());
    max = componentMax(max, pixel.xy());
  }
  return Some::a(Rect::fromMinMax(min, max));
}

}  // namespace

void dropEnded(std::vector<Block>& blocks) {
  std::erase_if(blocks, [](const Block& block) { return block->hasEnded(); });
}

BlockField::BlockField(RunContext& run) : _run(run), _physics(run.physics2D) {
  // Without this, a strong block of one sub-level would lower the pay and shift the colours in the
  // next.
  run.subLevel.subscribe(run.mainTracker(), [this] { _maxBlockNumber = 0; });
}

void BlockField::update(float deltaTime) {
  dropEnded(_blocks);
  // A step may end a block but leaves its entry in the vector, so the loop is not disturbed; the
  // erasing waits for the next update.
  for (const Block& block : _blocks) step(*block, deltaTime);
  hideCoveredNumbers();
}

void BlockField::expectNumber(float number) { _maxBlockNumber = std::max(_maxBlockNumber, number); }

Block BlockField::spawnBlock(Vector2 position, float number, Vector2 moveVector, Collider collider) {
  // Must come before the block is made: the block keeps the maximum it is given here, and a
  // stronger one that comes later does not recolour it.
  expectNumber(number);
  const auto backing = instantiate(_run.backing._blockTemplate, _run.dfg().roadTr);
  backing->owner().setLocalPosition(Exts::withY(position, 0));
  const DisposableTracker tracker = _run.ownedBySubLevel(backing->sceneObject());
  const Block block =
      _blocks.emplace_back(std::make_shared<SimpleBlock::Init>(backing, number, _maxBlockNumber, tracker));
  block->moveVector = moveVector;
  if (collider == Collider::Now) block->registerCollider(_physics);
  return block;
}

void BlockField::damage(SimpleBlock::Init& block, float amount) const {
  block.numberRx.set(block.numberRx.value() - amount);
  // With a strongest block of 140 a point of damage pays 35 / 140 = 0.25, so taking 70 points off
  // a block pays 17.5. The floor of 1 avoids a division by zero before any number is known.
  const float damageToSoftCurrency = payForStrongestBlock / std::max(1.f, _maxBlockNumber);
  _run.gainedSoftCurrencyDuringTheGame.set(_run.gainedSoftCurrencyDuringTheGame.value() +
                                           amount * damageToSoftCurrency);
}

void BlockField::smash(SimpleBlock::Init& block) const {
  // Several hits in one frame can find the same block; only the first may play the sound and
  // dispose.
  if (block.hasEnded()) return;
  // At a point: a sound that followed the block would end with it.
  _run.feedback.playOncePerFrame(_run.backing._blockDestroyedSound, Some::a(SoundPosition(block.position())));
  block.tracker.dispose();
}

SimpleBlock::Init* BlockField::firstInBox(Vector2 center, Vector2 size) const {
  const auto asBlock = [](const IPhysics2DBoxColliderData& hit) {
    return Some::opt(hit.callbackParent().as<SimpleBlock::Init>());
  };
  return _physics.aabbCast(center, size, asBlock).getOrElse(nullptr);
}

void BlockField::step(SimpleBlock::Init& block, float deltaTime) const {
  // The empty block is tested first, so it leaves debris even when it is already far behind. One
  // that is merely left behind goes without sound or debris. The debris must precede `smash`, as
  // it is placed by the block's scene object.
  if (block.numberRx.value() <= 0) {
    scatterDebris(*block.backing);
    smash(block);
  } else if (_run.traveled() > block.position().y + blocksKeptBehind) {
    block.tracker.dispose();
  } else if (_run.isPlaying()) {
    move(block, deltaTime);
  }
}

void BlockField::move(const SimpleBlock::Init& block, float deltaTime) const {
  SceneObject& object = block.backing->owner();
  const float limit = _run.roadWidth() + wrapMargin;
  Vector3 position = object.localPosition() + Exts::withY(block.moveVector * deltaTime, 0);
  // Shifts x to a range from 0, wraps it and shifts it back. On a road 7 wide the limit is 9, so x
  // = 9.1 becomes 18.1, wraps at 18 to 0.1 and ends as -8.9.
  position.x = math::repeat(position.x + limit, 2 * limit) - limit;
  object.setLocalPosition(position);
}

void BlockField::scatterDebris(const SimpleBlock& block) const {
  const Option<Handle<SceneObject>> debris = block.beforeDestroy();
  if (!debris) return;
  const Vector3 origin = block.owner().position();
  const DisposableTracker tracker = _run.ownedBySubLevel(*debris);
  // The origin is copied because the block ends right after this. The tracker holds both the
  // debris and this subscription, so disposing it ends the two together.
  _run.dfg().traveledRx.subscribeWithoutEmit(tracker, [tracker, origin](float traveled) {
    if (traveled > origin.z + debrisKeptBehind) tracker.dispose();
  });
  for (const auto body : (*debris)->componentsInChildren<RigidBody>()) {
    body->addExplosionForce(debrisForce, origin, debrisForceRadius);
  }
}

void BlockField::hideCoveredNumbers() const {
  const Handle<Camera> camera = Camera::main();
  if (!camera) return;
  const Vector3 right = camera->owner().right() * (numberSize.x / 2);
  const Vector3 up = camera->owner().up() * (numberSize.y / 2);
  std::vector<const SimpleBlock*> shown;
  std::vector<ShownBlock> places;
  for (const Block& block : _blocks) {
    if (block->hasEnded()) continue;
    const SceneObject& body = block->backing->owner();
    const Vector3 label = block->backing->number()->owner().position();
    // The position is the middle of the block's base: a block at (0, 0, 10) fills (-0.5, 0, 9.5)
    // to (0.5, 0.9, 10.5).
    const Vector3 low = body.position() - Vector3(bodySize.x / 2, 0, bodySize.z / 2);
    const Vector3 high = low + bodySize;
    const auto number =
        onScreen(*camera, {label - right - up, label + right + up, label - right + up, label + right - up});
    // All eight corners are needed, as perspective can make a different one the outermost.
    const auto box = onScreen(*camera, {low,
                                        high,
                                        {low.x, low.y, high.z},
                                        {high.x, low.y, low.z},
                                        {low.x, high.y, low.z},
                                        {high.x, high.y, high.z},
                                        {low.x, high.y, high.z},
                                        {high.x, low.y, high.z}});
    // A block skipped here hides no other number, and its own stays as the last frame left it.
    if (!number || !box) continue;
    shown.push_back(block->backing.get());
    places.push_back({*number, *box, distance(label, camera->owner().position()), body.position()});
  }
  // `places` and `shown` are filled in step, so an index means the same block in both and in the
  // result.
  const std::vector<bool> covered = coveredNumbers(places);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Handle<WorldText> number = shown[i]->number();
    // Equal flags mean that the number is in the wrong state; otherwise the text is left
    // untouched.
    if (number->enabled() == covered[i]) number->setEnabled(!covered[i]);
  }
}

}  // namespace brisk::tank
