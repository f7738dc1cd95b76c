#pragma once

#include <deque>
#include <memory>
#include <string>

#include "Code/Lib/Persistence/SerializedDictionary.h"
#include "Code/Lib/Reactive/ITracker.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"

namespace brisk {

class DynamicLayout;
class Image;
class Sprite;
class TextLabel;
class UIButton;
struct FontSymbolsCommonData;
struct LogLineStock;

/// The console's Log tab: the engine's messages in a sprite font, and the stack trace of the one that is tapped.
class LogView {
 public:
  /// Queues the engine's messages until `tracker` ends.
  void startCapturing(const ITracker& tracker);
  /// Measures the font, and wires the tab's buttons until `tracker` ends.
  void open(const ITracker& tracker);
  /// Turns a few queued messages into lines; for each frame in which the console shows.
  void drain();
  void clear() const;

 private:
  std::shared_ptr<const FontSymbolsCommonData> measureFont() const;
  void check(ContentCheck& check) const;

  /// By character. The question mark stands in for those beyond the last.
  SerializedDictionary<std::string, Handle<Sprite>> _sprites;
  /// The template of a glyph, whose size is every glyph's.
  Handle<Image> _spritesImage;
  /// The template of a line, in the list's content.
  Handle<UIButton> _spritesImages;
  Handle<DynamicLayout> _logsLayout;
  Handle<UIButton> _clearLogsButton;
  StateToggleBool _showStackTrace;
  Handle<TextLabel> _stackTraceText;
  Handle<UIButton> _closeStackTraceButton;
  AUTHORED_FIELDS(_sprites, _spritesImage, _spritesImages, _logsLayout, _clearLogsButton, _showStackTrace,
                  _stackTraceText, _closeStackTraceButton);

  std::deque<LogMessage> _unprocessedLogMessages;
  std::shared_ptr<LogLineStock> _stock;
  std::shared_ptr<const FontSymbolsCommonData> _commonData;
};

}  // namespace brisk
