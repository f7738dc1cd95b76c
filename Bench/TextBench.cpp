/*
 * Times the draw list of 100 styled labels in three cases, which differ in the prefix and in how
 * far the number moves per frame. The labels and the list outlive the loop, so each frame reuses
 * them.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Engine/Render/Sprites/DrawList.h"
#include "Engine/Render/Text/TextBlock.h"

namespace brisk {
namespace {

/// One frame of 100 outlined labels with shadows, from setting their texts to their triangles.
void hundredLabels(benchmark::State& state, const std::string& prefix, int changePerFrame) {
  std::vector<TextBlock> labels(100);
  for (TextBlock& label : labels) {
    label.setStyle({.outline = 0.13f, .shadow = 0.07f});
    label.setBox({100, 30});
  }
  DrawList list;
  int value = 0;
  for ([[maybe_unused]] auto frame : state) {
    list.clear();
    // Stays within 0 to 899, so the number shown has three digits throughout, from 100 to 999, and
    // the text keeps its length.
    value = (value + changePerFrame) % 900;
    for (TextBlock& label : labels) {
      label.setText(prefix + std::to_string(100 + value));
      label.draw(list, {0, 0}, Color::white());
    }
  }
}

BENCHMARK_CAPTURE(hundredLabels, unchanged, "Level ", 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(hundredLabels, changingNumbers, "", 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(hundredLabels, changingWords, "Level ", 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisk
