#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Bounds.h"
#include "Engine/Render/Models/ModelPart.h"

namespace brisk {

class Mesh;

/// A thing built from rounded primitives. They are baked into one mesh when that is first asked for.
class Model : public Asset {
 public:
  const std::vector<ModelPart>& parts() const { return _parts; }
  bool hasShadow() const { return _shadow; }

  const std::shared_ptr<Mesh>& mesh() const;
  /// The boxes that get a soft shadow on the ground.
  std::span<const Bounds> shadowCasters() const;

 private:
  void check(ContentCheck& check) const;
  void bakeIfNeeded() const;

  std::vector<ModelPart> _parts;
  bool _shadow = false;
  AUTHORED_FIELDS(nonEmpty(_parts), _shadow);

  mutable std::shared_ptr<Mesh> _mesh;
  mutable std::vector<Bounds> _shadowCasters;
};

}  // namespace brisk
