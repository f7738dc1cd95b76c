/*
 * Carries engine messages from a listener through a bounded queue into the list of lines.
 * `startCapturing` must come first, since it makes the stock that `open` uses, and `open` must
 * precede `drain`, which hands the measured font to each new line. Messages that arrive before the
 * console opens wait in the queue. Lines keep the measurements they were made with, even after a
 * later opening measures again.
 */
#include "Code/Lib/DevConsole/LogView.h"

#include "Code/Lib/DevConsole/FontSymbols.h"
#include "Code/Lib/UI/UIButton.h"
#include "Engine/Assets/ContentCheck.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Unicode.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {
namespace {

constexpr std::size_t mostQueuedMessages = 500;
// Spreads the cost of making lines: a full queue of 500 takes 50 frames to empty.
constexpr int linesPerFrame = 10;
/// The part of the list's width that is kept free of glyphs.
constexpr float lineMargin = 25;

}  // namespace

void LogView::startCapturing(const ITracker& tracker) {
  _stock = std::make_shared<LogLineStock>(_spritesImage, _spritesImages);
  const auto listener = EngineLog::addListener([this](const LogMessage& message) {
    _unprocessedLogMessages.push_back(message);
    // The oldest message goes first: the 501st pushes out the first.
    if (_unprocessedLogMessages.size() > mostQueuedMessages) _unprocessedLogMessages.pop_front();
  });
  // The listener holds a bare `this`, so it must be removed before the view dies.
  tracker.track([listener] { EngineLog::removeListener(listener); });
}

void LogView::open(const ITracker& tracker) {
  _commonData = measureFont();
  const auto selected = _stock->selected;
  selected.subscribe(tracker, [this](const std::shared_ptr<const FontSymbols>& line) {
    _showStackTrace.SetInstant(line != nullptr);
    _stackTraceText->setText(line ? line->message().text + "\n\n" + line->message().stackTrace.toString() : "");
  });
  const auto deselect = [selected] { selected.set(nullptr); };
  _closeStackTraceButton->onClick().subscribe(tracker, deselect);
  // A selected line owns the stock that holds it, so the selection must not outlast the opening.
  tracker.track(deselect);
  _clearLogsButton->onClick().subscribe(tracker, [this] { clear(); });
}

void LogView::drain() {
  for (int made = 0; made < linesPerFrame && !_unprocessedLogMessages.empty(); ++made) {
    // The message is moved out of the queue, so its emptied slot must be popped right after.
    auto line = std::make_shared<FontSymbols>(std::move(_unprocessedLogMessages.front()), _commonData);
    _unprocessedLogMessages.pop_front();
    _logsLayout->Add(std::move(line));
  }
}

void LogView::clear() const { _logsLayout->Clear(); }

std::shared_ptr<const FontSymbolsCommonData> LogView::measureFont() const {
  FontSymbolsCommonData font{.stock = _stock, .symbolSize = _spritesImage->uiRect().size()};
  // The cast drops a partial symbol: a viewport 429 wide with symbols 10 wide gives 40 per line.
  font.symbolsPerLine = static_cast<int>((_logsLayout->viewport()->size().x - lineMargin) / font.symbolSize.x);
  for (const auto& [character, sprite] : _sprites) {
    const char32_t code = unicode::firstOf(character).code;
    // The table reaches up to the highest code, and codes without a sprite in between hold null
    // handles.
    if (code >= font.sprites.size()) font.sprites.resize(code + 1);
    font.sprites[code] = sprite;
  }
  return std::make_shared<const FontSymbolsCommonData>(std::move(font));
}

void LogView::check(ContentCheck& check) const {
  check.require(_sprites.containsKey("?"), "the sprite font needs a question mark");
  for (const auto& [character, sprite] : _sprites) {
    // Sizes are in bytes, so a character of several bytes passes while "ab" fails. The empty test
    // comes first so that `firstOf` always has something to read.
    if (character.empty() || unicode::firstOf(character).size != character.size()) {
      check.fail(format("\"{0}\" in the sprite font is not one character", character));
    }
  }
}

}  // namespace brisk
