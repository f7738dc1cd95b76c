#include "Engine/Render/Sprites/SvgSprite.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/CairoCanvas.h"

namespace brisk {
namespace {

const AssetImporter importer = AssetImporter::of<SvgSprite>(".svg");

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("the file cannot be read");
  return {std::istreambuf_iterator<char>(file), {}};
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

}  // namespace

SvgSprite::SvgSprite(const std::string& path) : _document(std::make_shared<const SvgDocument>(readFile(path))) {}

Bitmap SvgSprite::rasteriseIn(std::optional<Color> color, int width, int height) const {
  return rasteriseLogged(*_document, name(), color, width, height);
}

std::function<Bitmap()> SvgSprite::rasteriserIn(std::optional<Color> color, int width, int height) const {
  return [document = _document, name = name(), color, width, height] {
    return rasteriseLogged(*document, name, color, width, height);
  };
}

void SvgSprite::check(ContentCheck& check) const {
  if (!check.isThorough()) return;
  try {
    _document->rasterise(16, 16, std::nullopt);
  } catch (const std::runtime_error& failure) {
    check.fail(failure.what());
  }
}

}  // namespace brisk
