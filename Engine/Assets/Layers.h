#pragma once

#include <vector>

#include "Engine/Assets/ContentScope.h"

namespace brisk {

/// A definition with its `use` unfolded: the maps to apply in turn, the most basic first.
class Layers {
 public:
  /// For a definition that has an id, and may declare `params`. `root` is the object it becomes, if any.
  static Layers ofDefinition(const ContentValue& definition, SceneObject* root);
  /// For a child or a definition in place, which sees the parameters and objects around it.
  static Layers ofPart(const ContentValue& part, SceneObject* object);

  /// True for a definition that is only there to be used by others.
  static bool isAbstract(const ContentValue& definition);
  /// True for the keys that layering itself has read.
  static bool isLayeringKey(std::string_view key);

  const std::vector<ContentValue>& maps() const { return _maps; }
  /// The value of `key` in the last layer that has it.
  std::optional<ContentValue> last(std::string_view key) const;

 private:
  explicit Layers(SceneObject* object) : _object(object) {}
  void addDefinition(const ContentNode& definition, const ContentValue& user, std::optional<ContentValue> arguments);
  void addMap(const ContentValue& map);

  SceneObject* _object;
  std::vector<ContentValue> _maps;
};

}  // namespace brisk
