/*
 * Reads an anchor from content in one of three forms, told apart by shape: anything but a list is
 * a name from the table, two items are a point, and other lists are read as a box.
 */
#include "Engine/UI/UiAnchor.h"

#include "Engine/Assets/AuthoredValue.h"

namespace brisk {
namespace {

struct NamedAnchor {
  std::string_view name;
  UiAnchor anchor;
};

// Y grows upwards, so the top is 1. The count must follow the rows: too large a count would add
// entries with empty names.
constexpr std::array<NamedAnchor, 16> namedAnchors{{
    {"TopLeft", UiAnchor::at({0, 1})},
    {"Top", UiAnchor::at({0.5f, 1})},
    {"TopRight", UiAnchor::at({1, 1})},
    {"Left", UiAnchor::at({0, 0.5f})},
    {"Center", UiAnchor::at({0.5f, 0.5f})},
    {"Right", UiAnchor::at({1, 0.5f})},
    {"BottomLeft", UiAnchor::at({0, 0})},
    {"Bottom", UiAnchor::at({0.5f, 0})},
    {"BottomRight", UiAnchor::at({1, 0})},
    {"TopEdge", {{0, 1}, {1, 1}}},
    {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},
    {"RightEdge", {{1, 0}, {1, 1}}},
    {"FillWidth", {{0, 0.5f}, {1, 0.5f}}},
    {"FillHeight", {{0.5f, 0}, {0.5f, 1}}},
    {"Fill", UiAnchor::fill()},
}};

}  // namespace

void UiAnchor::loadShorthand(const ContentValue& content) {
  if (!content.isList()) {
    std::vector<std::string_view> names;
    names.reserve(namedAnchors.size());
    for (const NamedAnchor& named : namedAnchors) names.push_back(named.name);
    *this = namedAnchors[content.choice(names)].anchor;
  } else if (content.items().size() == 2) {
    *this = at(content.as<Vector2>());
  } else {
    // For example, `[0, 0.5, 1, 1]` becomes min (0, 0.5) and max (1, 1), the upper half of the
    // parent.
    const auto box = content.as<std::array<float, 4>>();
    *this = {{box[0], box[1]}, {box[2], box[3]}};
  }
}

}  // namespace brisk
