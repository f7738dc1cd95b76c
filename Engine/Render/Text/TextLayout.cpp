/*
 * Stacks lines downwards from the extent so far, so a line's glyphs must be in place before it is
 * ended.
 */
#include "Engine/Render/Text/TextLayout.h"

#include <algorithm>

namespace brisk {
namespace {

constexpr float ascent = 0.96f;
constexpr float descent = 0.24f;

}  // namespace

void TextLayout::endLine(float width, float scale, float leading, float spacing, bool rightToLeft,
                         std::size_t startByte) {
  float baseline = extent.y + (ascent + leading) * scale;
  // Spacing stretches the pitch between baselines: 1.2 ems at 1.5 becomes 1.8.
  if (!lines.empty()) baseline += (baseline - lines.back().baseline) * (spacing - 1);
  lines.push_back({glyphs.size(), width, baseline, rightToLeft, startByte});
  extent = {std::max(extent.x, width), baseline + (descent + leading) * scale};
}

}  // namespace brisk
