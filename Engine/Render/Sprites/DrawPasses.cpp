/*
 * Asks each drawing source for its placement, sorts the sources from back to front, and lets them
 * append in that order to the list of their pass, so that later triangles cover earlier ones.
 */
#include "Engine/Render/Sprites/DrawPasses.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Engine/Core/Guarded.h"

namespace brisk {

void DrawPasses::collect(const DrawView& view) {
  _entries.clear();
  for (DrawListSource* source : sources()) {
    DrawPlacement placement = source->drawPlacement();
    bool inWorld = placement.pass == DrawPass::World || placement.pass == DrawPass::OverWorld;
    float depth = inWorld ? dot(placement.position - view.cameraPosition, view.cameraForward) : 0;
    // A NaN would break the strict ordering that std::sort relies on.
    _entries.push_back({source, placement.pass, placement.order, std::isnan(depth) ? 0 : depth, source->_sequence});
  }
  std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
    // Depth is compared the other way round, so the farther source comes first and is painted
    // over.
    return std::tie(a.order, b.depth, a.sequence) < std::tie(b.order, a.depth, b.sequence);
  });

  for (DrawList& list : _lists) list.clear();
  for (const Entry& entry : _entries) {
    DrawList& list = _lists[static_cast<std::size_t>(entry.pass)];
    // Sources share a list, so the transform, clip and blend of the one before must not carry
    // over.
    list.resetState();
    guarded({}, [&] { entry.source->draw(list, view); });
  }
}

std::vector<DrawListSource*>& DrawPasses::sources() {
  // Never destroyed: sources that live to the end of the process still leave it.
  static auto* const sources = new std::vector<DrawListSource*>;
  return *sources;
}

}  // namespace brisk
