#pragma once

#include "Code/Lib/Reactive/ITracker.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// A tracker that is disposed when its scene object is destroyed.
class SceneObjectDisposeTracker final : public Component {
 public:
  ITracker tracker() const { return _tracker; }

  void onDestroyed() override { _tracker.dispose(); }

 private:
  DisposableTracker _tracker;
};

/// The tracker that ends with `object`; the same one on every call. An inactive object gets it on a child.
ITracker asDisposableTracker(Handle<SceneObject> object);

/// The tracker of the component's scene object.
ITracker asDisposableTracker(const Component& component);
ITracker asDisposableTracker(Handle<Component> component);

}  // namespace brisk
