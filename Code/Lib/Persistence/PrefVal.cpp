/*
 * Builds each preference cell from a single store read plus a function that writes later values
 * back. Most types hand both to `writingThrough`, and whole numbers and booleans get there through
 * `PrefValIntBase`. The 64-bit integer has its own cell, because its stored text may not be a
 * number and must then be kept as it is. In that cell the text decides whether a value exists and
 * is also what gets saved.
 */
#include "Code/Lib/Persistence/PrefVal.h"

#include <stdexcept>
#include <utility>

#include "Code/Lib/Persistence/StoredNumber.h"
#include "Engine/Core/EngineLog.h"

namespace brisk {

namespace {

PreferenceStore& store() { return PreferenceStore::instance(); }

/// A cell of numbers whose real content is their stored text, which may be damaged.
class DecimalCell final : public rx::Cell {
 public:
  // The base is built before `_text`, so the functions given to it may run only once construction
  // has ended.
  DecimalCell(const std::string& key, std::string text, std::int64_t number)
      : Cell(
            rx::valueType<std::int64_t>, &number,
            [this](const void* /*stored*/, const void* candidate) {
              // This comparison also stores: it replaces the text and answers "same" only if the
              // text was already how the number prints. So setting 0 over a damaged "abc", whose
              // number stands at 0, still counts as a change, and so does setting 12 over "12.0".
              return !replaceText(rx::as<std::int64_t>(candidate));
            },
            [this, key](const void* /*content*/) { store().setString(key, _text); }),
        _text(std::move(text)) {}

  static rx::Rc<rx::Cell> load(const std::string& key, std::int64_t default_) {
    // The default goes in as text too, so a missing key and a stored one take the same parsing
    // path.
    const std::string text = store().getString(key, std::to_string(default_));
    // The 0 only fills the cell while the text is damaged; `pull` throws then.
    return rx::makeRc<DecimalCell>(key, text, storedLong(text).getOrElse(0));
  }

  void subscribe(const ITracker& tracker, rx::Handler onEvent, ISubscription& subscription) override {
    if (isDamaged()) {
      subscription = subscribeWithoutEmit(tracker, std::move(onEvent));
      EngineLog::error(complaint());
    } else {
      Cell::subscribe(tracker, std::move(onEvent), subscription);
    }
  }

  RxVersion version() override { return lastKnownVersion(); }

 private:
  void pull() override {
    if (isDamaged()) throw std::invalid_argument(complaint());
  }

  /// Answers whether the text changed.
  bool replaceText(std::int64_t number) {
    const std::string previous = std::exchange(_text, std::to_string(number));
    return previous != _text;
  }

  bool isDamaged() const { return storedLong(_text).isNone(); }
  std::string complaint() const { return "Failed to parse long from string: " + _text; }

  std::string _text;
};

}  // namespace

PrefValFloat::PrefValFloat(const std::string& key, float default_)
    : IRxRef(RxRef<float>::writingThrough(store().getFloat(key, default_),
                                          [key](float value) { store().setFloat(key, value); })) {}

PrefValString::PrefValString(const std::string& key, const std::string& default_)
    : IRxRef(RxRef<std::string>::writingThrough(store().getString(key, default_),
                                                [key](const std::string& value) { store().setString(key, value); })) {}

PrefValInt::PrefValInt(const std::string& key, int default_) : PrefValIntBase(key, default_) {}

PrefValBool::PrefValBool(const std::string& key, bool default_)
    : PrefValIntBase(
          key, default_, [](bool value) { return value ? 1 : 0; }, [](int number) { return number == 1; }) {}

PrefValLong::PrefValLong(const std::string& key, std::int64_t default_) : IRxRef(DecimalCell::load(key, default_)) {}

}  // namespace brisk
