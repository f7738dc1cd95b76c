#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::tank {

/// Scenery that repeats along the road. It leaps ahead by one period at a time, so that it never ends.
class Roadside final : public Component {
 public:
  void onLateFrame() override {
    owner().setLocalPosition({0, 0, std::floor(_viewer->position().z / _period) * _period});
  }

 private:
  Handle<SceneObject> _viewer;
  float _period = 0;
  AUTHORED_FIELDS(_viewer, nonZero(_period));
};

REGISTER_KIND(Component, Roadside);

}  // namespace brisk::tank
