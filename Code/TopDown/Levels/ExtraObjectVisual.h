#pragma once

#include "Code/TopDown/Levels/PlacedCollider.h"
#include "Code/TopDown/TopDownGameObj.h"

namespace brisk {
class VornetManagerV2;
}

namespace brisk::topdown {

/// A decoration or a gate on a cell. Its collider stops nobody: only tiles do.
class ExtraObjectVisual final : public TopDownGameObj {
 public:
  /// A placed object, as collision queries find it.
  class Init final : public PlacedCollider {
   public:
    Init(Handle<ExtraObjectVisual> backing, const Physics2DInstance& p2d, const ITracker& tracker);

    Handle<ExtraObjectVisual> backing() const { return _backing; }

   private:
    Handle<ExtraObjectVisual> _backing;
  };

  /// The tween that opens it, when this is an end gate: an object with "EndGate" in its name and a tween on its root.
  Option<Handle<VornetManagerV2>> endGateTween() const;

 private:
  MaybeCollider _maybeCollider;
  AUTHORED_FIELDS_AFTER(TopDownGameObj, _maybeCollider);
};

}  // namespace brisk::topdown
