#include "Engine/Render/Sprites/SvgSprite.h"

#include <fmt/core.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Assets/ContentCheck.h"
#include "Engine/Assets/ContentError.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/ChildTrial.h"
#include "Engine/Render/Sprites/CairoCanvas.h"
#include "Engine/Render/Sprites/DrawingRules.h"

namespace brisk {
namespace {

const AssetImporter importer = AssetImporter::of<SvgSprite>(".svg");

/// No more than one byte beyond what a drawing may have, so that a huge file is refused by its size alone.
std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("the file cannot be read");
  std::string text(DrawingRules::mostBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(file.gcount()));
  return text;
}

std::shared_ptr<const SvgDocument> documentOf(const std::string& path) {
  try {
    return std::make_shared<const SvgDocument>(readFile(path));
  } catch (const DrawingRefusal& refusal) {
    throw ContentError(ContentLocation{path, refusal.line()}.describe(refusal.what()));
  }
}

/// On any thread: each call has a document handle and a canvas of its own.
Bitmap rasteriseLogged(const SvgDocument& document, const std::string& name, std::optional<Color> color, int width,
                       int height) {
  try {
    return document.rasterise(width, height, color);
  } catch (const std::runtime_error& failure) {
    EngineLog::error("Sprite " + name + ": " + failure.what());
    return CairoCanvas(width, height).bitmap();
  }
}

/// What drawing a sprite at the largest size that the game draws it at may cost. The shipped drawings take up to 130 ms
/// and 45 MB there, with eight children at once; the game draws a sprite on a worker thread ahead of its screen, and at
/// the sizes that screens show it at, which cost a small part of this.
constexpr ChildTrial::Limits drawingLimits{.processorMs = 400, .megabytes = 96};

/// Draws every drawing in a child process of its own, since a drawing that costs beyond its limits, or that the
/// rasteriser aborts on, would take the check with it. The rules that `SvgDocument` holds drawings to leave out what
/// is known to cost much; this finds what nobody has thought of yet.
const ContentAudit drawingCosts{[](std::span<const Handle<EngineObject>> objects, ContentCheck& check) {
  std::vector<std::pair<Handle<EngineObject>, Vector2Int>> drawn;
  std::vector<std::function<void()>> jobs;
  for (const Handle<EngineObject>& object : objects) {
    const auto* sprite = dynamic_cast<const SvgSprite*>(object.get());
    if (!sprite) continue;
    const Vector2Int pixels = sprite->largestPixels();
    drawn.emplace_back(object, pixels);
    jobs.emplace_back([sprite] { sprite->rasteriseLargest(); });
  }
  const std::vector<ChildTrial::Cost> costs = ChildTrial::run(jobs, drawingLimits);
  for (std::size_t each = 0; each < drawn.size(); ++each) {
    const auto& [sprite, pixels] = drawn[each];
    if (const std::string wrong = costs[each].misfit(drawingLimits); !wrong.empty()) {
      check.failAt(sprite, fmt::format("drawing it at {}x{} pixels, the largest that the game draws it at, {}",
                                       pixels.x, pixels.y, wrong));
    }
  }
}};

}  // namespace

SvgSprite::SvgSprite(const std::string& path) : _document(documentOf(path)) {}

Bitmap SvgSprite::rasteriseIn(std::optional<Color> color, int width, int height) const {
  return rasteriseLogged(*_document, name(), color, width, height);
}

std::function<Bitmap()> SvgSprite::rasteriserIn(std::optional<Color> color, int width, int height) const {
  return [document = _document, name = name(), color, width, height] {
    return rasteriseLogged(*document, name, color, width, height);
  };
}

void SvgSprite::rasteriseLargest() const {
  const Vector2Int pixels = largestPixels();
  _document->rasterise(pixels.x, pixels.y, std::nullopt);
}

}  // namespace brisk
