/*
 * Keeps the boxes of a collision world filed under unit cells and offers a query those that touch
 * its shape. Registering puts a record into the owning list, the id map and the cell grid; each
 * fixed step drops the records that are gone, then files moved ones anew. A query fetches the live
 * world, draws its shape for debugging and tests the boxes in its cells where they are now. Copies
 * of an instance and the tracker's callbacks share one world.
 */
#include "Code/Lib/Kit/Collision/Physics2DInstance.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "Code/Lib/Kit/Collision/CellGrid.h"
#include "Code/Lib/ReactiveScene/ASync.h"

namespace brisk {
namespace {

constexpr float debugShapeSeconds = 0.1f;
constexpr Color debugColor{1, 0, 0, 1};
constexpr Color debugFillColor{1, 0, 0, 0.33f};

Vector3 onGround(Vector2 point) { return {point.x, 0, point.y}; }

CellRange cellsUnder(const IPhysics2DBoxColliderData& collider) {
  // Borders count on both sides: a box of size 1 centred at (0.5, 0.5) reaches from 0 to 1 and is
  // filed under four cells, (0, 0) to (1, 1).
  return CellRange::around(collider.center(), collider.size() / 2);
}

/// The world's record of a collider. It stays filed until the physics step after it has left, so that nothing is
/// pulled from under a running query.
struct Physics2DBoxColliderData {
  std::unique_ptr<IPhysics2DBoxColliderData> collider;
  CellRange cells;
  bool isRegistered = true;

  bool isPresent() const { return isRegistered && collider->isAlive(); }
};

}  // namespace

class Physics2DInstance::World {
 public:
  bool isDisposed() const { return _disposed; }
  void dispose() { _disposed = true; }

  void add(std::unique_ptr<IPhysics2DBoxColliderData> collider) {
    const int id = collider->id();
    if (_byId.contains(id)) throw std::invalid_argument("Collider " + std::to_string(id) + " is already registered");
    // A dead collider must not be asked for its centre, so it is filed under the default range
    // until a step drops it.
    const CellRange cells = collider->isAlive() ? cellsUnder(*collider) : CellRange();
    Record* record = _records.emplace_back(std::make_unique<Record>(Record{std::move(collider), cells})).get();
    _byId.emplace(id, record);
    _broadPhase.add(record, cells);
  }

  void unregister(int id) {
    // The id is free at once, but the record stays in the list and the grid, marked as gone,
    // because a query may be visiting it.
    if (const auto entry = _byId.extract(id)) entry.mapped()->isRegistered = false;
  }

  void step() {
    // Dropping comes first, since refile() reads the centre and size of every record left and
    // those may be read only from a live collider.
    std::erase_if(_records, [this](const std::unique_ptr<Record>& record) { return dropIfGone(*record); });
    for (const std::unique_ptr<Record>& record : _records) refile(*record);
  }

  /// Answers whether the query goes on.
  bool offerCell(Vector2Int cell, const auto& touches, Visitor visitor) {
    return _broadPhase.visit(cell, [&](const Record* record) {
      const IPhysics2DBoxColliderData& collider = *record->collider;
      // Presence is tested before the centre is read, as an earlier callback of the same query may
      // have removed or destroyed this collider.
      if (!record->isPresent() || !touches(collider.center(), collider.size())) return true;
      // A callback that ends the world also ends the query, whatever it answers.
      return visitor.call(visitor.callback, collider) && !_disposed;
    });
  }

  void offerCells(const CellRange& cells, const auto& touches, Visitor visitor) {
    cells.visitCells([&](Vector2Int cell) { return offerCell(cell, touches, visitor); });
  }

 private:
  using Record = Physics2DBoxColliderData;

  bool dropIfGone(Record& record) {
    if (record.isPresent()) return false;
    // Only a collider that died still holds its id here. An unregistered one gave it up earlier,
    // and a new record may have taken it since, which this erase would wrongly remove.
    if (record.isRegistered) _byId.erase(record.collider->id());
    _broadPhase.remove(&record, record.cells);
    return true;
  }

  void refile(Record& record) {
    const CellRange cells = cellsUnder(*record.collider);
    if (cells == record.cells) return;
    // The exchange stores the new cells and returns the old ones, under which the record is still
    // filed.
    _broadPhase.remove(&record, std::exchange(record.cells, cells));
    _broadPhase.add(&record, cells);
  }

  std::vector<std::unique_ptr<Record>> _records;
  std::unordered_map<int, Record*> _byId;
  CellGrid<const Record*> _broadPhase;
  bool _disposed = false;
};

Physics2DInstance::Physics2DInstance(const ITracker& tracker) : _world(std::make_shared<World>()) {
  // Both callbacks hold the world rather than this object, so they keep working after the instance
  // is copied or destroyed.
  tracker.track([world = _world] { world->dispose(); });
  ASync::instance().onFixedStep().subscribe(tracker, [world = _world] { world->step(); });
}

void Physics2DInstance::add(std::unique_ptr<IPhysics2DBoxColliderData> collider) const {
  if (const auto world = liveWorld()) world->add(std::move(collider));
}

void Physics2DInstance::unregister(const IPhysics2DBoxColliderData& collider) const {
  // This goes to the world directly, so unregistering after disposal logs no error. An unknown id
  // is ignored.
  _world->unregister(collider.id());
}

void Physics2DInstance::visitBox(Vector2 center, Vector2 size, Visitor visitor) const {
  const auto world = liveWorld();
  if (!world) return;
  ASync::debugCube(onGround(center), onGround(size), debugFillColor, debugShapeSeconds);
  const auto touches = [=](Vector2 boxCenter, Vector2 boxSize) {
    return aabbIntersects(boxCenter, boxSize, center, size);
  };
  world->offerCells(CellRange::around(center, size / 2), touches, visitor);
}

void Physics2DInstance::visitCircle(Vector2 center, float radius, Visitor visitor) const {
  const auto world = liveWorld();
  if (!world) return;
  ASync::debugWireSphere(onGround(center), radius, debugColor, debugShapeSeconds);
  const auto touches = [=](Vector2 boxCenter, Vector2 boxSize) {
    return aabbIntersectsWithCircle(boxCenter, boxSize, center, radius);
  };
  world->offerCells(CellRange::around(center, {radius, radius}), touches, visitor);
}

void Physics2DInstance::visitSegment(Vector2 start, Vector2 end, Visitor visitor) const {
  const auto world = liveWorld();
  if (!world) return;
  ASync::debugArrow(onGround(start), onGround(end), debugColor, debugShapeSeconds);
  SegmentWalk walk(start, end);
  // The walk is captured by reference so that each cell tests only its own piece of the segment. A
  // box is thus reported in a cell only if the segment touches it there.
  const auto touches = [&walk](Vector2 boxCenter, Vector2 boxSize) {
    return aabbIntersectsWithLineSegment(boxCenter, boxSize, walk.pieceStart(), walk.pieceEnd());
  };
  while (walk.next()) {
    if (!world->offerCell(walk.cell(), touches, visitor)) return;
  }
}

std::shared_ptr<Physics2DInstance::World> Physics2DInstance::liveWorld() const {
  if (!_world->isDisposed()) return _world;
  EngineLog::error("Physics2DInstance is disposed");
  return nullptr;
}

}  // namespace brisk
