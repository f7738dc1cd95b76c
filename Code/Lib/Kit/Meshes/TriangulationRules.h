#pragma once

#include <span>
#include <vector>

#include "Code/Lib/Kit/Meshes/VertexData.h"

/// Each answers three vertex indices for every triangle.
namespace brisk::TriangulationRules {

/// A fan over the vertices in their order around the centre; right only for a convex outline on the ground.
std::vector<int> convexHull(std::span<const VertexData> vertices);
/// Rows as long as the rounded square root of `count`. An unfinished row is left out.
std::vector<int> grid(int count);
std::vector<int> fan(int count);
std::vector<int> strip(int count);

}  // namespace brisk::TriangulationRules
