/*
 * Shapes a styled text, fits it to a box and paints it, with layouts cached until something they
 * rest on changes. The unwrapped layout comes first; `fit` starts from it, shrinks or wraps it and
 * keeps the chosen layout and size, and `shown` applies the size limit on top. Layouts are in ems,
 * so a new size or box needs a new fit but no new unwrapped layout. The setters only drop caches,
 * and measuring goes through `unwrapped`, which also notices a change of language.
 */
#include "Engine/Render/Text/TextBlock.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Engine/Render/Sprites/DrawList.h"
#include "Engine/Render/Text/Glyph.h"
#include "Engine/Render/Text/Markup.h"
#include "Engine/Render/Text/TextLayout.h"
#include "Engine/Render/Text/TextLocale.h"
#include "Engine/Render/Text/Typeface.h"

namespace brisk {
namespace {

/// In ems. A box made from the preferred size must not wrap or shrink its text through rounding.
constexpr float slack = 0.002f;
// Every step shapes the text anew. The first tries the full size and each later one at least
// halves the gap that is left, so a gap of 32 is down to 1 or less at the end.
constexpr int fittingSteps = 6;
/// A text keeps to one line as long as that lets it be at least this share of the size that breaking it would allow.
constexpr float oneLineShare = 0.85f;

float outlineOf(const TextStyle& style) { return std::clamp(style.outline, 0.0f, Glyph::widestOutline); }

TextLayout shape(const std::string& text, const TextStyle& style, std::optional<Typeface::Wrapping> wrapping) {
  // Cleaned before it is parsed, so the byte offsets in spans and lines refer to the cleaned text.
  std::string valid = displayableText(text);
  Markup markup = style.markup ? Markup::parse(valid) : Markup{std::move(valid)};
  return Typeface::of(style.font).shape(markup, style.lineSpacing, wrapping);
}

Typeface::Wrapping wrappingFor(const TextStyle& style, float width, float size, bool breaksWords) {
  // A width of 200 at size 20 with an outline of 0.1 leaves 9.801 ems. The rounding room is half
  // of what `fit` allows, so a line that just fits here is not found too wide there.
  return {width / size - 2 * outlineOf(style) + slack / 2, breaksWords};
}

/// How much of a line's spare room lies on its left.
float shareOnTheLeft(TextAlignment alignment, bool rightToLeft) {
  switch (alignment) {
    case TextAlignment::Left:
      return 0;
    case TextAlignment::Right:
      return 1;
    case TextAlignment::Start:
      return rightToLeft ? 1 : 0;
    case TextAlignment::End:
      return rightToLeft ? 0 : 1;
    case TextAlignment::Center:
      break;
  }
  return 0.5f;
}

float shareBelow(TextVerticalAlignment alignment) {
  if (alignment == TextVerticalAlignment::Middle) return 0.5f;
  return alignment == TextVerticalAlignment::Top ? 1 : 0;
}

/// Paints a layout in whole layers, so that no glyph's outline covers its neighbour's fill.
struct LayerPainter {
  DrawList& list;
  const TextLayout& layout;
  const TextStyle& style;
  Vector2 origin;
  Vector2 box;
  float size;
  Color color;

  void paintInk(float drop) const {
    float edge = Glyph::fieldLevelAt(outlineOf(style));
    forEachGlyph(drop,
                 [&](const TextLayout::PlacedGlyph& placed, const TextureRegion& region, Vector2 min, Vector2 max) {
                   // The ink shows through a fading fill and would turn it grey, so it fades sooner.
                   float alpha = fillOf(placed).a;
                   Color ink = style.outlineColor;
                   ink.a *= alpha * alpha;
                   if (!placed.glyph->colored()) list.addFieldRect(min, max, region, ink, edge);
                 });
  }

  void paintFill() const {
    float edge = Glyph::fieldLevelAt(0);
    forEachGlyph(0, [&](const TextLayout::PlacedGlyph& placed, const TextureRegion& region, Vector2 min, Vector2 max) {
      Color fill = fillOf(placed);
      if (placed.glyph->colored()) {
        list.addRect(min, max, region, {1, 1, 1, fill.a});
      } else {
        list.addFieldRect(min, max, region, fill, edge);
      }
    });
  }

  Color fillOf(const TextLayout::PlacedGlyph& placed) const {
    if (!placed.color) return color;
    return {placed.color->r, placed.color->g, placed.color->b, placed.color->a * color.a};
  }

  template <class Paint>
  void forEachGlyph(float drop, Paint paint) const {
    float inset = outlineOf(style) * size;
    float height = layout.extent.y * size;
    // In a box 100 high, a text 40 high has its top at 100, 70 or 40 above the origin for top,
    // middle and bottom.
    float top = origin.y + height + (box.y - height) * shareBelow(style.verticalAlignment);
    std::size_t index = 0;
    for (const TextLayout::Line& line : layout.lines) {
      float spare = box.x - 2 * inset - line.width * size;
      Vector2 start{origin.x + inset + spare * shareOnTheLeft(style.alignment, line.rightToLeft),
                    top - line.baseline * size};
      for (; index < line.endGlyph; ++index) {
        const TextLayout::PlacedGlyph& placed = layout.glyphs[index];
        const Glyph::Image& image = placed.glyph->image();
        if (!image.region.texture) continue;
        float em = size * placed.scale;
        // The drop is in ems of the glyph's own scale, so smaller text casts a nearer shadow.
        Vector2 pen = start + placed.position * size - Vector2{0, drop * em};
        paint(placed, image.region, pen + image.min * em, pen + image.max * em);
      }
    }
  }
};

}  // namespace

void TextBlock::setText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  forgetLayouts();
}

void TextBlock::setStyle(const TextStyle& style) {
  if (style == _style) return;
  // Of the style, only these go into the unwrapped layout; the rest matters when it is fitted or
  // painted.
  if (style.font != _style.font || style.markup != _style.markup || style.lineSpacing != _style.lineSpacing) {
    _unwrapped.reset();
  }
  _style = style;
  _fitted.reset();
}

void TextBlock::setBox(Vector2 size) {
  // A negative side or NaN becomes 0, which the fit takes as no limit; NaN would otherwise differ
  // from itself and drop the fit on each call.
  size = {size.x > 0 ? size.x : 0, size.y > 0 ? size.y : 0};
  if (size == _box) return;
  _box = size;
  _fitted.reset();
}

Vector2 TextBlock::preferredSize() const { return extentOf(unwrapped(), _style.size); }

float TextBlock::preferredHeight(float width) const {
  // Comes first because it rebuilds a stale layout, which also drops the height measured for the
  // old text.
  Vector2 whole = preferredSize();
  if (!wraps() || width <= 0 || whole.x <= width + slack * _style.size) return whole.y;
  // The key is the width in ems, so doubling size and width together reuses the height.
  if (!_measured || _measured->width != width / _style.size || _measured->outline != _style.outline) {
    float height = shape(_text, _style, wrappingFor(_style, width, _style.size, true)).extent.y;
    _measured = WrappedHeight{width / _style.size, _style.outline, height};
  }
  return _measured->height * _style.size;
}

float TextBlock::fittedSize() const { return shown().second; }

Vector2 TextBlock::fittedExtent() const {
  const auto [layout, size] = shown();
  return extentOf(*layout, size);
}

float TextBlock::sizeInBox() const {
  fit();
  return _fittedSize;
}

bool TextBlock::breaksAWord() const {
  fit();
  return _breaksAWord;
}

std::vector<std::string> TextBlock::shownLines() const {
  const TextLayout& layout = *shown().first;
  const std::string text = _style.markup ? Markup::parse(displayableText(_text)).text : displayableText(_text);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    // Held to the text's length because `substr` throws on a start beyond it.
    const std::size_t start = std::min(layout.lines[i].startByte, text.size());
    const std::size_t end =
        i + 1 < layout.lines.size() ? std::min(layout.lines[i + 1].startByte, text.size()) : text.size();
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

void TextBlock::setSizeLimit(float size) { _sizeLimit = size; }

void TextBlock::setLegibleSize(float size) {
  if (size == _legibleSize) return;
  _legibleSize = size;
  _fitted.reset();
}

float TextBlock::smallestSize() const {
  const float scale = smallestScale();
  // A legible size of 12 with a smallest tag of 0.6 asks for an em of 20.
  const float legible = scale > 0 ? _legibleSize / scale : 0;
  return std::min(std::max(_style.minSize, legible), _style.size);
}

float TextBlock::smallestShownSize() const { return fittedSize() * smallestScale(); }

float TextBlock::smallestScale() const {
  float scale = 1;
  for (const TextLayout::PlacedGlyph& placed : unwrapped().glyphs) scale = std::min(scale, placed.scale);
  return scale;
}

void TextBlock::draw(DrawList& list, Vector2 origin, Color color) const {
  if (_text.empty() || color.a <= 0) return;
  const auto [layout, size] = shown();
  LayerPainter painter{list, *layout, _style, origin, _box, size, color};
  if (_style.shadow != 0) painter.paintInk(_style.shadow);
  if (_style.outline > 0) painter.paintInk(0);
  painter.paintFill();
}

const TextLayout& TextBlock::unwrapped() const {
  if (_localeRevision != TextLocale::revision()) forgetLayouts();
  if (!_unwrapped) {
    std::optional<TextLayout> number = Typeface::of(_style.font).setNumber(_text);
    _unwrapped = std::make_shared<TextLayout>(number ? std::move(*number) : shape(_text, _style, std::nullopt));
    _localeRevision = TextLocale::revision();
    // It was measured from the former text or language, and its key holds neither.
    _measured.reset();
  }
  return *_unwrapped;
}

bool TextBlock::wraps() const { return _style.wrap && _style.size > 0 && unwrapped().wrappable; }

TextBlock::Layout TextBlock::wrapped(float size, bool breaksWords) const {
  return std::make_shared<TextLayout>(shape(_text, _style, wrappingFor(_style, _box.x, size, breaksWords)));
}

void TextBlock::fit() const {
  // Must run before the check below, since a change of language clears the fit in there.
  const TextLayout& whole = unwrapped();
  if (_fitted) return;

  _fitted = _unwrapped;
  _fittedSize = _style.shrinkToFit ? sizeThatFits(whole) : _style.size;
  // Looks at whichever layout is chosen when it is called, so after wrapping it judges the broken
  // lines.
  auto tooWideAt = [&](float size) { return _box.x > 0 && extentOf(*_fitted, size).x > _box.x + slack * size; };
  if (_style.shrinkToFit && wraps() && tooWideAt(_style.size)) growByWrapping();

  _fittedSize = std::max(_fittedSize, smallestSize());
  // Raising the size to its floor may have pushed the text out of the box again, so the width is
  // tested at the final size.
  _breaksAWord = wraps() && tooWideAt(_fittedSize);
  if (_breaksAWord) _fitted = wrapped(_fittedSize, true);
}

// The pointer belongs to the caches and may die with them at the next change.
std::pair<const TextLayout*, float> TextBlock::shown() const {
  fit();
  if (_sizeLimit <= 0 || _sizeLimit >= _fittedSize) return {_fitted.get(), _fittedSize};
  const bool fitsOneLine = _box.x <= 0 || extentOf(*_unwrapped, _sizeLimit).x <= _box.x + slack * _sizeLimit;
  return {fitsOneLine ? _unwrapped.get() : _fitted.get(), _sizeLimit};
}

// Closes in on the largest size at which the text, wrapped for that size, still fits the box. From
// a full size of 40 and one line at 10, a first try that fits at 20 moves the next to 30; if that
// fits only at 24, the next is 27. At 24 the broken lines win, since 10 is under 85% of it (20.4).
void TextBlock::growByWrapping() const {
  const float oneLine = _fittedSize;
  Layout broken;
  float brokenSize = oneLine;
  float tooLarge = _style.size;
  float attempt = _style.size;
  for (int step = 0; step < fittingSteps && brokenSize < tooLarge; ++step) {
    Layout layout = wrapped(attempt, false);
    float size = sizeThatFits(*layout);
    if (size < attempt) tooLarge = attempt;
    if (size > brokenSize) {
      broken = layout;
      brokenSize = size;
    }
    attempt = (brokenSize + tooLarge) / 2;
  }
  if (broken && (oneLine < brokenSize * oneLineShare || oneLine < smallestSize())) {
    _fitted = broken;
    _fittedSize = brokenSize;
  }
}

float TextBlock::sizeThatFits(const TextLayout& layout) const {
  Vector2 ems = extentOf(layout, 1);
  float size = _style.size;
  // The size only falls, so the height is tested at what the width already allows.
  for (int axis : {0, 1}) {
    if (_box[axis] > 0 && (ems[axis] - slack) * size > _box[axis]) size = _box[axis] / ems[axis];
  }
  return size;
}

Vector2 TextBlock::extentOf(const TextLayout& layout, float size) const {
  float outlines = layout.glyphs.empty() ? 0 : 2 * outlineOf(_style);
  return Vector2{layout.extent.x + outlines, layout.extent.y} * size;
}

void TextBlock::forgetLayouts() const {
  _unwrapped.reset();
  _fitted.reset();
}

}  // namespace brisk
