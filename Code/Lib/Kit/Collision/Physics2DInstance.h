#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "Code/Lib/Functional/Option.h"
#include "Code/Lib/Kit/Collision/IPhysics2DBoxColliderData.h"

namespace brisk {

class ITracker;

/// A world of axis-aligned boxes on the ground plane (x, z), which answers queries and simulates nothing. Copies are
/// the same world.
///
///     Option<Block*> first = world.circleCast(at, 0.3f, [](const IPhysics2DBoxColliderData& hit) {
///       return Some::opt(hit.callbackParent().as<Block>());
///     });
///
/// Colliders are filed under unit cells when registered and on every physics step, and tested where they are now. A
/// query reports a collider once for every cell that they share; damage is balanced on that. Its callback may
/// register, unregister, query again or end the world.
class Physics2DInstance {
 public:
  /// The world works until `tracker` is disposed. After that a query logs an error and finds nothing.
  explicit Physics2DInstance(const ITracker& tracker);

  /// Throws `std::invalid_argument` for an id that is taken. One that dies leaves by itself.
  template <std::derived_from<IPhysics2DBoxColliderData> Collider>
  void registerCollider(const Collider& collider) const {
    add(std::make_unique<Collider>(collider));
  }
  void unregister(const IPhysics2DBoxColliderData& collider) const;

  /// `callback(collider)` answers an `Option`. The first value ends the query and is its result.
  template <class Callback>
  auto aabbCast(Vector2 start, Vector2 size, Callback&& callback) const {
    return firstAnswer(callback, [&](Visitor visitor) { visitBox(start, size, visitor); });
  }
  template <class Callback>
  auto circleCast(Vector2 start, float radius, Callback&& callback) const {
    return firstAnswer(callback, [&](Visitor visitor) { visitCircle(start, radius, visitor); });
  }

  /// Goes cell by cell from `start`, within a cell not by distance, until `callback(collider)` answers false.
  template <class Callback>
  void lineCast(Vector2 start, Vector2 end, Callback callback) const {
    visitSegment(start, end, Visitor::of(callback));
  }

 private:
  class World;

  /// A borrowed callback that answers whether to go on.
  struct Visitor {
    void* callback;
    bool (*call)(void* callback, const IPhysics2DBoxColliderData& collider);

    template <class Callback>
    static Visitor of(Callback& callback) {
      return {&callback, [](void* erased, const IPhysics2DBoxColliderData& collider) -> bool {
                return (*static_cast<Callback*>(erased))(collider);
              }};
    }
  };

  template <class Callback, class Query>
  static auto firstAnswer(Callback& callback, Query query) {
    std::invoke_result_t<Callback&, const IPhysics2DBoxColliderData&> answer;
    auto untilAnswered = [&](const IPhysics2DBoxColliderData& collider) {
      answer = callback(collider);
      return answer.isNone();
    };
    query(Visitor::of(untilAnswered));
    return answer;
  }

  void add(std::unique_ptr<IPhysics2DBoxColliderData> collider) const;
  void visitBox(Vector2 center, Vector2 size, Visitor visitor) const;
  void visitCircle(Vector2 center, float radius, Visitor visitor) const;
  void visitSegment(Vector2 start, Vector2 end, Visitor visitor) const;
  /// Null, with an error in the log, once disposed. The copy keeps the world alive through a query.
  std::shared_ptr<World> liveWorld() const;

  std::shared_ptr<World> _world;
};

}  // namespace brisk
