/*
 * Draws a log message as a button covered with one small image per character, all borrowed from
 * the pools in the shared stock. The constructor only measures the text; scene objects are taken
 * in `InstantiateVisual` and given back in `DestroyVisual`. Measuring and placing both go through
 * `typeset` with the same line width, so the height of a line matches the rows of its glyphs. The
 * tapped line is published in the stock's `selected`, which the buttons also watch to show their
 * own state.
 */
#include "Code/Lib/DevConsole/FontSymbols.h"

#include <stdexcept>

#include "Code/Lib/UI/UIButton.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Unicode.h"
#include "Engine/UI/Image.h"

namespace brisk {
namespace {

/// Copies of `original` beside it, active while they are in use.
template <class T>
ObjectPool<Handle<T>> poolOfCopies(Handle<T> original) {
  // A returned copy is switched off rather than destroyed, and keeps its last content until its
  // next user overwrites it.
  return ObjectPool<Handle<T>>([original] { return instantiate(original, original->owner().parent()); },
                               [](Handle<T>& copy) { copy->owner().setActive(true); },
                               [](Handle<T>& copy) { copy->owner().setActive(false); });
}

Color colorOf(LogType type) {
  switch (type) {
    case LogType::Error:
      return {1, 0, 0, 1};
    case LogType::Assert:
      return {1, 235.f / 255, 4.f / 255, 1};
    case LogType::Warning:
      return {1, 0.57f, 0, 1};
    case LogType::Log:
      return Color::white();
    case LogType::Exception:
      return {1, 0, 1, 1};
  }
  // The switch has no default, so a compiler can warn about an unhandled enumerator. Only a value
  // outside those listed gets here.
  throw std::invalid_argument("Unknown log type");
}

/// Calls `place(code, column, row)` for each character but the line feeds, and answers the number of rows.
template <class Place>
int typeset(std::string_view text, int symbolsPerLine, Place place) {
  int column = 0;
  int row = 0;
  while (!text.empty()) {
    const unicode::Character character = unicode::firstOf(text);
    text.remove_prefix(character.size);
    const bool isLineFeed = character.code == '\n';
    if (!isLineFeed) place(character.code, column, row);
    // A line feed ends the row without taking a column. With three symbols per line, "abcd" puts
    // the d at column 0 of row 1 and answers 2. Empty text still counts as one row.
    if (isLineFeed || ++column >= symbolsPerLine) {
      column = 0;
      ++row;
    }
  }
  return row + 1;
}

}  // namespace

// A glyph list is cleared on its return, which keeps its capacity for the next line.
LogLineStock::LogLineStock(Handle<Image> glyphTemplate, Handle<UIButton> lineTemplate)
    : glyphs(poolOfCopies(glyphTemplate)),
      buttons(poolOfCopies(lineTemplate)),
      glyphLists([] { return std::vector<Handle<Image>>(); }, {}, [](auto& list) { list.clear(); }) {}

FontSymbols::FontSymbols(LogMessage message, std::shared_ptr<const FontSymbolsCommonData> commonData)
    : _message(std::move(message)), _commonData(std::move(commonData)) {
  const int columns = _commonData->symbolsPerLine;
  // A dry run that places nothing and only counts the rows. With 40 columns, 3 rows and symbols of
  // 10 by 20, the size becomes 400 by 60.
  const int rows = typeset(_message.text, columns, [](char32_t /*code*/, int /*column*/, int /*row*/) {});
  _size = scale(_commonData->symbolSize, {static_cast<float>(columns), static_cast<float>(rows)});
}

// The parent goes unused because the pooled button was created under the parent of its template.
Handle<UiRect> FontSymbols::InstantiateVisual(Handle<UiRect> /*parent*/, const ITracker& tracker) {
  _button = _commonData->stock->buttons.get();
  _glyphs = _commonData->stock->glyphLists.get();
  UiRect& rect = UiRect::of(_button->owner());
  // A reused button still has the height of its previous line, so it is set each time. The width
  // is left to the anchors.
  rect.setSizeAlong(Axis::Vertical, _size.y);
  bindSelection(tracker);
  placeGlyphs();
  return &rect;
}

void FontSymbols::DestroyVisual(Handle<UiRect> /*rt*/) {
  LogLineStock& stock = *_commonData->stock;
  // The member is emptied as it is read, so a repeated call cannot return the same button twice.
  if (const Handle<UIButton> button = std::exchange(_button, {})) stock.buttons.release(button);
  for (const Handle<Image> glyph : _glyphs) {
    if (glyph) stock.glyphs.release(glyph);
  }
  stock.glyphLists.release(std::exchange(_glyphs, {}));
}

bool FontSymbols::Equals(const IEntry& other) const {
  const auto* line = dynamic_cast<const FontSymbols*>(&other);
  // The stack traces are turned into text only when all else matches.
  return line && line->_size.y == _size.y && line->_message.type == _message.type &&
         line->_message.text == _message.text && line->_message.stackTrace.toString() == _message.stackTrace.toString();
}

void FontSymbols::bindSelection(const ITracker& tracker) {
  const auto selected = _commonData->stock->selected;
  // `shared_from_this` needs the line to be owned by a `shared_ptr`, as `LogView::drain` makes it.
  // The selection then shares that ownership.
  _button->onClick().subscribe(tracker, [this, selected] { selected.set(shared_from_this()); });
  // `own` serves only as an address to compare and is never dereferenced.
  _button->SetupWithState(selected.map([own = this](const std::shared_ptr<const FontSymbols>& line) {
    return Some::opt(line.get() == own, UIButton::StateOverride::Alternative);
  }));
}

void FontSymbols::placeGlyphs() {
  const FontSymbolsCommonData& font = *_commonData;
  const Color color = colorOf(_message.type);
  typeset(_message.text, font.symbolsPerLine, [&](char32_t code, int column, int row) {
    const Handle<Image> glyph = _glyphs.emplace_back(font.stock->glyphs.get());
    // Codes past the end of the table become a question mark: with 127 sprites, code 233 does.
    // `at` throws if the table does not reach the question mark itself.
    glyph->setSprite(font.sprites.at(code < font.sprites.size() ? code : U'?'));
    glyph->setColor(color);
    glyph->owner().setParent(_button->sceneObject(), KeepPose::Local);
    // Rows grow downwards while y grows upwards: row 2 of symbols 20 high sits at -40.
    glyph->uiRect().setAnchoredPosition(scale(font.symbolSize, {static_cast<float>(column), static_cast<float>(-row)}));
  });
}

}  // namespace brisk
