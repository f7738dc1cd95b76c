#pragma once

#include <memory>

#include "Engine/Core/Color.h"

namespace brisk {

class DrawList;
struct DrawView;

/// Paints draw lists into the bound framebuffer, whose viewport covers `DrawView::screenSize`. Each call sets the
/// blending, depth and culling that it needs, and leaves blending and the scissor test off and depth writes on.
class DrawListPainter {
 public:
  /// Linear in the depth along the camera's view.
  struct Fog {
    Color color{1, 1, 1, 1};
    float start = 0;
    float end = 0;
  };

  DrawListPainter();
  ~DrawListPainter();

  /// For `DrawPass::BehindScene` and `DrawPass::Overlay`. The pixels below `bottom` are left alone.
  void paintScreen(const DrawList& list, const DrawView& view, float bottom = 0);
  /// For `DrawPass::World`: tests depth and does not write it. Fog whose end is not beyond its start is no fog.
  void paintWorld(const DrawList& list, const DrawView& view, const Fog& fog);
  /// For `DrawPass::OverWorld`.
  void paintOverWorld(const DrawList& list, const DrawView& view);

 private:
  struct Pipeline;
  std::unique_ptr<Pipeline> _pipeline;
};

}  // namespace brisk
