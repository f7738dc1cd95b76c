/*
 * Groups instances into batches of equal style, reusing the slots and instance memory that `clear`
 * leaves beyond `_used`.
 */
#include "Engine/Render/Pipeline/MeshQueue.h"

namespace brisk {

void MeshQueue::add(const MeshStyle& style, const MeshInstance& instance) {
  for (std::size_t i = _used; i-- > 0;) {
    if (_batches[i].style == style) {
      _batches[i].instances.push_back(instance);
      return;
    }
  }
  append(style, instance);
}

void MeshQueue::append(const MeshStyle& style, const MeshInstance& instance) {
  if (_used == 0 || _batches[_used - 1].style != style) {
    if (_used == _batches.size()) _batches.emplace_back();
    _batches[_used].style = style;
    // The slot may still hold instances from before the last `clear`; emptying it keeps its
    // capacity.
    _batches[_used++].instances.clear();
  }
  _batches[_used - 1].instances.push_back(instance);
}

}  // namespace brisk
