/*
 * Records where the object has been and offers it as the band's path. Each late frame drops what
 * has expired, adds a point once the object is far enough from the newest, and trims the tail.
 * `_points` stays oldest first, while `path` returns the reverse.
 */
#include "Engine/Render/Effects/Trail.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Clock.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

REGISTER_KIND(Component, Trail);

std::vector<Vector3> Trail::positions() const {
  std::vector<Vector3> positions;
  // One more, for the object's own position that `path` adds.
  positions.reserve(_points.size() + 1);
  for (const Point& point : _points) positions.push_back(point.position);
  return positions;
}

void Trail::setPositions(const std::vector<Vector3>& positions) {
  clear();
  for (const Vector3 position : positions) _points.push_back({position, Clock::preciseTime()});
}

std::vector<Vector3> Trail::path() const {
  std::vector<Vector3> points = positions();
  // Keeps the band joined to the object between two recorded points.
  points.push_back(owner().position());
  std::reverse(points.begin(), points.end());
  return points;
}

void Trail::onLateFrame() {
  const Vector3 head = owner().position();
  dropExpired();
  if (_points.empty() || distance(_points.back().position, head) > _spacing) {
    _points.push_back({head, Clock::preciseTime()});
  }
  trimToMaxLength();
}

void Trail::onDisabled() {
  clear();
  Ribbon::onDisabled();
}

/// The tail slides toward the next point and does not jump to it.
void Trail::dropExpired() {
  const double cutoff = Clock::preciseTime() - _lifetime;
  auto kept = std::find_if(_points.begin(), _points.end(), [&](const Point& point) { return point.time >= cutoff; });
  // With a cutoff of 1.0 and points from 0.9 and 1.3, the older moves a quarter of the way and is
  // stamped 1.0. If all have expired, all go.
  if (kept != _points.begin() && kept != _points.end()) {
    const Point next = *kept--;
    const auto share = static_cast<float>((cutoff - kept->time) / (next.time - kept->time));
    *kept = {lerp(kept->position, next.position, share), cutoff};
  }
  _points.erase(_points.begin(), kept);
}

void Trail::trimToMaxLength() {
  Vector3 ahead = owner().position();
  float left = _maxLength;
  // Walks from the object back to the tail. With 20 allowed and segments of 12 and 15, the second
  // point moves to 8 from the first, and older ones go.
  for (auto point = _points.end(); point != _points.begin();) {
    --point;
    const float segment = distance(ahead, point->position);
    if (segment > left) {
      point->position = moveTowards(ahead, point->position, left);
      _points.erase(_points.begin(), point);
      return;
    }
    left -= segment;
    ahead = point->position;
  }
}

}  // namespace brisk
