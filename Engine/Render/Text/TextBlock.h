#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Render/Text/TextStyle.h"

namespace brisk {

class DrawList;
struct TextLayout;

/// A text with its style, set in a box. The setters are cheap and ignore a value that is already there; the text is
/// shaped when it is first measured or drawn, and not again until something changes. Measuring needs no GL.
class TextBlock {
 public:
  const std::string& text() const { return _text; }
  /// UTF-8; a byte that is not shows as the replacement character.
  void setText(std::string_view text);
  const TextStyle& style() const { return _style; }
  void setStyle(const TextStyle& style);
  Vector2 box() const { return _box; }
  /// A side of 0 or less sets no limit; the text is then aligned to the box's edge as if that side were 0.
  void setBox(Vector2 size);

  /// The room that the text wants at its full size, outline included, with no line wrapped.
  Vector2 preferredSize() const;
  /// The height that it wants at its full size when wrapped (if the style wraps) to `width`.
  float preferredHeight(float width) const;
  /// The size of an em after shrinking to the box and to the limit.
  float fittedSize() const;
  /// The room that it takes in the box, after wrapping and shrinking.
  Vector2 fittedExtent() const;
  /// The size of an em after shrinking to the box alone: what labels that share one size compare.
  float sizeInBox() const;
  /// Whether a word had to be broken to fit, which only a box too narrow for the word at `minSize` asks for.
  bool breaksAWord() const;
  /// The text of each line as it is drawn, its tags taken out.
  std::vector<std::string> shownLines() const;
  /// Caps the fitted size, as labels that share one size do; 0 or less for no cap. A text that the cap lets fit on
  /// one line takes it, and no text is shaped anew for a cap.
  void setSizeLimit(float size);
  /// The least height of an em that any part of the text may shrink to, in the units of the box, smaller tags
  /// included; 0 for none. A text wraps before it goes below it, and one too long for its box even so keeps to it.
  void setLegibleSize(float size);
  /// The size of an em below which the text does not shrink: the style's `minSize` or what the legible size asks
  /// of its smallest tag, whichever is more, and never above the style's size.
  float smallestSize() const;
  /// The size of an em of the text's smallest part as it is drawn, a smaller tag included.
  float smallestShownSize() const;

  /// Adds the text to `list`, under the list's transform, with the box's bottom left corner at `origin`. `color` fills
  /// what no tag colours; its alpha fades everything, the outline too.
  void draw(DrawList& list, Vector2 origin, Color color) const;

 private:
  using Layout = std::shared_ptr<const TextLayout>;

  /// The last answer of `preferredHeight`, in ems.
  struct WrappedHeight {
    float width;
    float outline;
    float height;
  };

  const TextLayout& unwrapped() const;
  float smallestScale() const;
  bool wraps() const;
  Layout wrapped(float size, bool breaksWords) const;
  void fit() const;
  /// The layout and the size of an em that are drawn.
  std::pair<const TextLayout*, float> shown() const;
  /// Looks for line breaks that allow a larger size than the fitted one.
  void growByWrapping() const;
  float sizeThatFits(const TextLayout& layout) const;
  Vector2 extentOf(const TextLayout& layout, float size) const;
  void forgetLayouts() const;

  std::string _text;
  TextStyle _style;
  Vector2 _box{0, 0};
  float _sizeLimit = 0;
  float _legibleSize = 0;

  mutable Layout _unwrapped;
  mutable Layout _fitted;
  mutable float _fittedSize = 0;
  mutable bool _breaksAWord = false;
  mutable std::optional<WrappedHeight> _measured;
  mutable unsigned _localeRevision = 0;
};

}  // namespace brisk
