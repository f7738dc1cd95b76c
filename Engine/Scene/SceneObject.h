#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Core/Guarded.h"
#include "Engine/Core/Matrix4.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// Whether a search through the hierarchy looks at inactive objects too.
enum class Inactive : bool { Skip, Include };

/// Which pose an object keeps when it changes its parent.
enum class KeepPose : bool { World, Local };

/// A named node of the scene: a pose, ordered children and components.
///
/// A template is a tree of scene objects that is never active: it can be read and copied (`instantiate`), and its
/// components get no callback but `onAttached`.
class SceneObject final : public EngineObject {
 public:
  /// A new, active object at its parent's origin.
  static Handle<SceneObject> create(std::string name, Handle<SceneObject> parent = {});

  const std::string& name() const override { return _name; }
  void setName(std::string name) { _name = std::move(name); }
  /// The names from the root down, joined by "/".
  std::string path() const;
  int layer() const { return _layer; }
  void setLayer(int layer) { _layer = layer; }
  bool isTemplate() const { return _isTemplate; }

  /// The object's own flag.
  bool active() const { return _active; }
  bool isActiveInScene() const { return _activeInScene; }
  void setActive(bool active);

  /// Makes the object a root that scene loads leave alone, with everything under it.
  void keepAcrossLoads();
  bool survivesLoads() const { return _survivesLoads && !_parent; }
  /// Destroys the object and its descendants at the end of the frame.
  void destroy();
  void destroyImmediately();

  // Hierarchy

  Handle<SceneObject> parent() const { return _parent; }
  /// An empty handle makes the object a root. It becomes the last child.
  void setParent(Handle<SceneObject> parent, KeepPose keep = KeepPose::World);
  /// Valid until the hierarchy changes: copy it before calling anything that may change it.
  std::span<SceneObject* const> children() const { return _children; }
  int childCount() const { return static_cast<int>(_children.size()); }
  Handle<SceneObject> child(int index) const { return _children.at(static_cast<std::size_t>(index)); }
  /// The descendant at "Child/Grandchild", or an empty handle.
  Handle<SceneObject> findChild(std::string_view path) const;
  /// True for the object itself too.
  bool isWithin(const SceneObject& ancestor) const;
  int siblingIndex() const;
  /// An index beyond the ends means that end.
  void setSiblingIndex(int index);

  // Pose

  Vector3 localPosition() const { return _localPosition; }
  void setLocalPosition(Vector3 position);
  Quaternion localRotation() const { return _localRotation; }
  void setLocalRotation(Quaternion rotation);
  /// Degrees. They read back as they were written, 400 and -90 included, until the rotation is set another way.
  Vector3 localEulerAngles() const { return _eulerAnglesWritten ? _localEulerAngles : _localRotation.eulerAngles(); }
  void setLocalEulerAngles(Vector3 degrees);
  Vector3 localScale() const { return _localScale; }
  void setLocalScale(Vector3 scale);

  Vector3 position() const { return world().position; }
  void setPosition(Vector3 position);
  Quaternion rotation() const { return world().rotation; }
  void setRotation(Quaternion rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
  /// The product of the scales from the root down; exact unless a rotated child sits under an uneven scale.
  Vector3 worldScale() const { return world().scale; }

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  /// Turns +z toward a world point; a point at the object's own position changes nothing.
  void lookAt(Vector3 point);

  const Matrix4& localToWorld() const { return world().matrix; }
  Vector3 transformPoint(Vector3 local) const { return localToWorld().transformPoint(local); }
  /// An axis with a scale of 0 gives 0.
  Vector3 inverseTransformPoint(Vector3 worldPoint) const;
  /// Changes whenever the world pose may have, so that a cache can tell that it is still good.
  std::uint32_t poseVersion() const { return world().version; }

  // Components

  /// In the order in which they were added. Valid until one is added or removed.
  std::span<Component* const> components() const { return _components; }

  /// On an active object the component is created and enabled before this returns.
  template <class T, class... Args>
  Handle<T> addComponent(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    const Handle<T> handle = component;
    adopt(*component, frameCallbacksOf<T>());
    return handle;
  }

  /// The first component that is a `T`, which may also be an interface; null when there is none.
  template <class T>
  T* findComponent() const {
    for (Component* component : _components) {
      if constexpr (std::is_final_v<T>) {
        // A final kind is found by its type alone, a fraction of what a cast's walk over the class tree costs. This
        // is most of assembling a screen, whose every UI component finds its rectangle.
        if (typeid(*component) == typeid(T)) return static_cast<T*>(component);
      } else if (auto* found = dynamic_cast<T*>(component)) {
        return found;
      }
    }
    return nullptr;
  }

  template <class T>
  Handle<T> component() const {
    return findComponent<T>();
  }

  /// Looks at the object itself, then upward.
  template <class T>
  Handle<T> componentInParents() const {
    for (const SceneObject* object = this; object; object = object->_parent) {
      if (T* found = object->findComponent<T>()) return found;
    }
    return {};
  }

  /// Looks at the object itself, then depth first. Only the descendants' own flags count as inactive, so that the
  /// search also works in a template.
  template <class T>
  std::vector<Handle<T>> componentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Handle<T>> found;
    for (const Handle<Component> component : allComponents(inactive)) {
      if (const auto wanted = component.as<T>()) found.push_back(wanted);
    }
    return found;
  }

  template <class T>
  Handle<T> componentInChildren(Inactive inactive = Inactive::Skip) const {
    const auto found = componentsInChildren<T>(inactive);
    return found.empty() ? Handle<T>{} : found.front();
  }

  /// Calls `message(receiver)` on each component that is a `Receiver`, enabled or not, while the object is active.
  template <class Receiver, class Message>
  void send(Message&& message) {
    for (std::size_t i = 0; _activeInScene && i < _components.size(); ++i) {
      Component* component = _components[i];
      auto* receiver = dynamic_cast<Receiver*>(component);
      if (!receiver) continue;
      guarded(Handle<Component>(component), [&] { message(*receiver); });
      if (!component->exists()) --i;
    }
  }

 private:
  friend class Destruction;
  friend class ObjectAssembly;

  struct WorldPose {
    Matrix4 matrix;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    std::uint32_t version = 0;
  };

  explicit SceneObject(std::string name) : _name(std::move(name)) {}

  const WorldPose& world() const {
    if (_worldIsStale) computeWorld();
    return _world;
  }
  void computeWorld() const;
  void markWorldStale();

  void adopt(Component& component, FrameCallbacks callbacks);
  std::vector<Handle<Component>> allComponents(Inactive inactive) const;
  void collectComponents(Inactive inactive, std::vector<Handle<Component>>& into) const;
  std::vector<SceneObject*>& siblings() const;
  void link(SceneObject* parent);
  void unlink();
  void notify(void (Component::*callback)());
  void refreshActive();
  void spreadActive(bool activeInScene, std::vector<Handle<Component>>& affected);

  std::string _name;
  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;
  std::vector<Component*> _components;

  Vector3 _localPosition = Vector3::zero();
  Quaternion _localRotation;
  Vector3 _localEulerAngles = Vector3::zero();
  Vector3 _localScale = Vector3::one();
  mutable WorldPose _world;
  mutable bool _worldIsStale = true;
  bool _eulerAnglesWritten = true;

  int _layer = 0;
  bool _active = true;
  bool _activeInScene = false;
  bool _isTemplate = false;
  bool _survivesLoads = false;
  bool _ending = false;
};

}  // namespace brisk
