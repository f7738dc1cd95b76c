#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Code/Economy/Quantities.h"
#include "Code/Frame/RoadPoints.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class MeshRenderer;
class Model;
struct DataFromGameData;

/// What lies beside a road, from behind its start to its end: a shoulder on each side, and scenery beyond them.
/// None of it can be touched.
class Roadside final : public Component {
 public:
  /// Builds the shoulders, and keeps the scenery around the travelled distance until the scene ends.
  void line(const RoadPoints& road, const DataFromGameData& dfg);

 private:
  struct Clump {
    Handle<MeshRenderer> renderer;
    float fullScale = 1;
  };

  /// One place on each side of the road, which is used again further on.
  struct Row {
    std::optional<int> index;
    Clump left;
    Clump right;
    /// From 0 to 1; none since it was placed.
    std::optional<float> growth;
  };

  void buildShoulders(const RoadPoints& road) const;
  void showAround(float traveled, const RoadPoints& road);
  void place(Row& row, int index, const RoadPoints& road) const;
  void grow(Row& row, float distanceAhead) const;
  void check(ContentCheck& check) const;

  /// Its texture runs from the inner edge to the outer, and repeats every `_shoulderRepeat` units.
  Handle<MeshRenderer> _shoulders;
  float _shoulderInner = 2;
  float _shoulderOuter = 6;
  float _shoulderRepeat = 4;
  /// Clumps whose +x points away from the road.
  std::vector<Handle<Model>> _scenery;
  float _sceneryOffset = 8;
  float _scenerySpacing = 8;
  /// How far from the travelled distance a camera may look.
  float _rangeBehind = 48;
  float _rangeAhead = 75;
  /// Over this last stretch ahead the clumps grow to their size, so that the fog need not hide their arrival.
  float _growDistance = 0;
  AUTHORED_FIELDS(_shoulders, _shoulderInner, _shoulderOuter, nonZero(_shoulderRepeat), nonEmpty(_scenery),
                  _sceneryOffset, quantity<quantities::Spacing>(_scenerySpacing),
                  quantity<quantities::Distance>(_rangeBehind), quantity<quantities::Distance>(_rangeAhead),
                  _growDistance);

  std::vector<Row> _rows;
  std::uint64_t _seed = 0;
};

}  // namespace brisk
