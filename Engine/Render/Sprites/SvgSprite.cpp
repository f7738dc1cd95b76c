#include "Engine/Render/Sprites/SvgSprite.h"

#include <fstream>
#include <iterator>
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

}  // namespace

SvgSprite::SvgSprite(const std::string& path) : _document(readFile(path)) {}

Bitmap SvgSprite::rasteriseIn(std::optional<Color> color, int width, int height) const {
  try {
    return _document.rasterise(width, height, color);
  } catch (const std::runtime_error& failure) {
    EngineLog::error("Sprite " + name() + ": " + failure.what());
    return CairoCanvas(width, height).bitmap();
  }
}

void SvgSprite::check(ContentCheck& check) const {
  if (!check.isThorough()) return;
  try {
    _document.rasterise(16, 16, std::nullopt);
  } catch (const std::runtime_error& failure) {
    check.fail(failure.what());
  }
}

}  // namespace brisk
