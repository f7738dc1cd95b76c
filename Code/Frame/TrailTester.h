#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Trail;

/// A designer's aid for looking at a trail that does not move.
class TrailTester : public Component {
 public:
  /// Stretches the trail from the first point to the second.
  void test();

 private:
  Handle<SceneObject> _pt1;
  Handle<SceneObject> _pt2;
  Handle<Trail> _trailRenderer;
  AUTHORED_FIELDS(_pt1, _pt2, _trailRenderer);
};

}  // namespace brisk
