#pragma once

#include <memory>
#include <vector>

#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Lib/UI/Widgets/DynamicLayout.h"
#include "Engine/Core/ObjectPool.h"

namespace brisk {

class FontSymbols;
class Image;
class Sprite;
class UIButton;

/// What the log's lines share for as long as the console lives.
struct LogLineStock {
  LogLineStock(Handle<Image> glyphTemplate, Handle<UIButton> lineTemplate);

  ObjectPool<Handle<Image>> glyphs;
  ObjectPool<Handle<UIButton>> buttons;
  ObjectPool<std::vector<Handle<Image>>> glyphLists;
  /// The line that was tapped last, or null.
  RxRef<std::shared_ptr<const FontSymbols>> selected;
};

/// The sprite font as one opening of the console has measured it.
struct FontSymbolsCommonData {
  std::shared_ptr<LogLineStock> stock;
  /// By character code.
  std::vector<Handle<Sprite>> sprites;
  int symbolsPerLine = 0;
  Vector2 symbolSize;
};

/// One message in the console's log: a button with a small image for each character.
class FontSymbols final : public DynamicLayout::IEntry, public std::enable_shared_from_this<FontSymbols> {
 public:
  FontSymbols(LogMessage message, std::shared_ptr<const FontSymbolsCommonData> commonData);

  const LogMessage& message() const { return _message; }

  Handle<UiRect> InstantiateVisual(Handle<UiRect> parent, const ITracker& tracker) override;
  void DestroyVisual(Handle<UiRect> rt) override;
  Vector2 anchorMin() const override { return {0, 0}; }
  Vector2 anchorMax() const override { return {1, 0}; }
  Vector2 rectSize() const override { return _size; }
  bool Equals(const IEntry& other) const override;

 private:
  void bindSelection(const ITracker& tracker);
  void placeGlyphs();

  LogMessage _message;
  std::shared_ptr<const FontSymbolsCommonData> _commonData;
  Vector2 _size;
  Handle<UIButton> _button;
  std::vector<Handle<Image>> _glyphs;
};

}  // namespace brisk
