#pragma once

#include <map>
#include <utility>

#include "Engine/Render/Gl/GlProgram.h"
#include "Engine/Render/Pipeline/MeshQueue.h"
#include "Engine/Render/Pipeline/SceneView.h"

namespace brisk {

/// Draws queued meshes into the bound framebuffer, one call for each batch. Only opaque ones write depth.
class MeshPainter {
 public:
  enum class Depth : std::uint8_t { Tested, Ignored };

  /// The scene and the icons of models use one painter, so that each shader is compiled once.
  static MeshPainter& shared();

  /// Clears colour and depth.
  static void clear(Color color);
  void paint(const MeshQueue& queue, const SceneView& view, Depth depth = Depth::Tested);

 private:
  GlProgram& programFor(const MeshStyle& style);

  std::map<std::pair<Shading, bool>, GlProgram> _programs;
};

}  // namespace brisk
