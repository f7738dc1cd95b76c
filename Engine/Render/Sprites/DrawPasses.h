#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Render/Sprites/DrawList.h"
#include "Engine/Render/Sprites/DrawListSource.h"

namespace brisk {

/// The draw lists of one frame, one for each pass.
class DrawPasses {
 public:
  /// Refills the lists from every source that is drawing. Call it before the frame's own GL work: a sprite that is
  /// needed for the first time is rasterised here, and may draw a model to do so.
  void collect(const DrawView& view);

  const DrawList& list(DrawPass pass) const { return _lists[static_cast<std::size_t>(pass)]; }

 private:
  struct Entry {
    DrawListSource* source;
    DrawPass pass;
    int order;
    float depth;
    std::uint64_t sequence;
  };

  friend class DrawListSource;
  static std::vector<DrawListSource*>& sources();

  std::array<DrawList, 4> _lists;
  std::vector<Entry> _entries;
};

}  // namespace brisk
