#include "Engine/Render/Text/Typeface.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Core/EngineLog.h"
#include "Engine/Render/Sprites/GObjectPtr.h"
#include "Engine/Render/Text/Glyph.h"
#include "Engine/Render/Text/Markup.h"
#include "Engine/Render/Text/TextLocale.h"

namespace brisk {
namespace {

/// Text is shaped at one size, unhinted, and scaled afterwards.
constexpr int unitsPerEm = 16 * PANGO_SCALE;
/// Keeps the widest possible line within Pango's integers.
constexpr std::size_t longestText = 8192;
constexpr float widestWrap = 10000;
constexpr float stackedMarksLeading = 0.08f;

std::uint64_t shapings = 0;

float toEms(int units) { return static_cast<float>(units) / unitsPerEm; }

std::string cjkFamilyFor(std::string_view language) {
  auto mentions = [language](std::string_view part) { return language.find(part) != std::string_view::npos; };
  if (language.starts_with("ja")) return "Noto Sans CJK JP";
  if (language.starts_with("ko")) return "Noto Sans CJK KR";
  return mentions("TW") || mentions("HK") || mentions("Hant") ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

using FontDescription = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

/// The fallbacks are named, so that what else is installed does not change the game's look.
FontDescription describe(const std::string& font, const std::string& language) {
  FontDescription description(pango_font_description_from_string(font.empty() ? "Lato Heavy" : font.c_str()),
                              pango_font_description_free);
  const char* family = pango_font_description_get_family(description.get());
  std::string families = std::string(family ? family : "Lato") +
                         ",Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Thai,Noto Sans Devanagari," +
                         cjkFamilyFor(language) + ",FontAwesome";
  pango_font_description_set_family(description.get(), families.c_str());
  pango_font_description_set_absolute_size(description.get(), unitsPerEm);
  return description;
}

/// The glyphs of every font met so far. A face is one entry for all its sizes and languages.
class GlyphStore {
 public:
  const Glyph* glyph(PangoFont* font, PangoGlyph index) {
    Face& face = faceOf(font);
    return &face.glyphs.try_emplace(index, face.outlines, index, face.colored).first->second;
  }

 private:
  struct Face {
    cairo_font_face_t* outlines = nullptr;
    bool colored = false;
    std::unordered_map<PangoGlyph, Glyph> glyphs;
  };

  struct KnownFont {
    GObjectPtr<PangoFont> font;
    Face* face = nullptr;
  };

  static std::string nameOf(PangoFont* font) {
    FontDescription description(pango_font_describe(font), pango_font_description_free);
    pango_font_description_unset_fields(description.get(), PANGO_FONT_MASK_SIZE);
    std::unique_ptr<char, decltype(&g_free)> name(pango_font_description_to_string(description.get()), g_free);
    return name.get();
  }

  Face& faceOf(PangoFont* font) {
    KnownFont& known = _fonts[font];
    if (!known.face) {
      known.font.reset(static_cast<PangoFont*>(g_object_ref(font)));
      std::string name = nameOf(font);
      cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(reinterpret_cast<PangoCairoFont*>(font));
      Face face{scaled ? cairo_scaled_font_get_font_face(scaled) : nullptr, name.find("Emoji") != std::string::npos};
      known.face = &_faces.try_emplace(name, std::move(face)).first->second;
    }
    return *known.face;
  }

  std::map<std::string, Face> _faces;
  std::unordered_map<PangoFont*, KnownFont> _fonts;
};

GlyphStore& glyphStore() {
  static GlyphStore store;
  return store;
}

bool stacksMarks(const PangoItem& item) {
  auto script = static_cast<GUnicodeScript>(item.analysis.script);
  return script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_THAI || script == G_UNICODE_SCRIPT_DEVANAGARI;
}

/// Calls `visit(item, glyph, offset)` from left to right, with the offset of the glyph's characters in the text.
template <class Visit>
void forEachGlyph(const PangoLayoutLine& line, Visit visit) {
  for (GSList* node = line.runs; node; node = node->next) {
    const auto& run = *static_cast<PangoGlyphItem*>(node->data);
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
      visit(*run.item, run.glyphs->glyphs[i], run.item->offset + run.glyphs->log_clusters[i]);
    }
  }
}

template <class Visit>
void forEachLine(PangoLayout* layout, Visit visit) {
  for (GSList* node = pango_layout_get_lines_readonly(layout); node; node = node->next) {
    visit(*static_cast<PangoLayoutLine*>(node->data));
  }
}

/// A space with a combining mark is one character that a line may break inside of, on which Pango's wrapping aborts
/// the process. A tab takes no marks and is as long in bytes, so the spans still hold.
std::string withoutMarkedSpaces(std::string text) {
  auto count = static_cast<int>(g_utf8_strlen(text.data(), static_cast<gssize>(text.size())));
  std::vector<PangoLogAttr> boundaries(count + 1);
  pango_default_break(text.data(), static_cast<int>(text.size()), nullptr, boundaries.data(), count + 1);
  char* character = text.data();
  for (int i = 0; i < count; ++i, character = g_utf8_offset_to_pointer(character, 1)) {
    if (*character == ' ' && !boundaries[i + 1].is_cursor_position) *character = '\t';
  }
  return text;
}

bool isHiragana(gunichar c) { return c >= 0x3041 && c <= 0x309F; }

bool isKatakana(gunichar c) {
  return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

bool isHan(gunichar c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || c == 0x3005;
}

/// A prolonged sound mark or a small kana belongs to the sound before it.
bool continuesASound(gunichar c) {
  constexpr std::u32string_view small =
      U"\u30FC\uFF70\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6";
  return small.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

/// Japanese and Chinese set no spaces between words, and the line-breaking rules of Unicode let a line break between
/// any two of their characters. The nicest break is where a phrase begins: where kanji or katakana follow hiragana, as
/// after a particle or the end of a verb, so that a run of kanji or of katakana stays whole.
bool startsAPhrase(gunichar before, gunichar after) {
  return isHiragana(before) && (isHan(after) || (isKatakana(after) && !continuesASound(after)));
}

bool isCjkLetter(gunichar c) { return isHiragana(c) || isKatakana(c) || isHan(c); }

/// Punctuation that closes what stands before it, or opens what follows, of Japanese and Chinese.
bool closes(gunichar c) {
  constexpr std::u32string_view closing =
      U"\u3001\u3002\uFF0C\uFF0E\uFF09\u300D\u300F\u3011\u3015\u3009\u300B\uFF01\uFF1F\uFF1A\uFF1B\u30FB";
  return closing.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

bool opens(gunichar c) {
  constexpr std::u32string_view opening = U"\uFF08\u300C\u300E\u3010\u3014\u3008\u300A";
  return opening.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

/// What no line of Japanese or Chinese may do, on top of the rules of Unicode: start with closing punctuation, a
/// prolonged sound mark or a small kana, or end with opening punctuation.
bool neverBreaksBetween(gunichar before, gunichar after) {
  return closes(after) || continuesASound(after) || opens(before);
}

/// Korean sets spaces between its words, but Pango may also break between the syllables of one.
bool isHangul(gunichar c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

/// How much of a Japanese or Chinese text a line may break.
enum class Breaks {
  /// Only where a phrase begins.
  BetweenPhrases,
  /// Wherever the rules allow.
  BetweenCharacters,
};

/// Keeps together what a line must not break: the characters of a Japanese or Chinese phrase (or, breaking between
/// characters, what the rules of those languages keep together), the first and last character of such a text, which
/// would look lost on a line of their own, and a Korean word. Returns whether the text holds any such character.
bool keepTogether(const std::string& text, Breaks breaks, PangoAttrList* attributes) {
  std::vector<std::pair<std::size_t, gunichar>> characters;
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    characters.emplace_back(at - text.c_str(), g_utf8_get_char(at));
  }
  const std::size_t count = characters.size();
  const auto isLetter = [&](const auto& character) { return isCjkLetter(character.second); };
  const auto first = std::find_if(characters.begin(), characters.end(), isLetter) - characters.begin();
  const auto last = characters.rend() - std::find_if(characters.rbegin(), characters.rend(), isLetter) - 1;
  auto together = [&](std::size_t i) {
    const gunichar before = characters[i].second;
    const gunichar after = characters[i + 1].second;
    if (isHangul(before) && isHangul(after)) return true;
    if (neverBreaksBetween(before, after)) return true;
    if (!isCjkLetter(before) || !isCjkLetter(after)) return false;
    if (std::cmp_equal(i, first) || std::cmp_equal(i + 1, last)) return true;
    return breaks == Breaks::BetweenPhrases && !startsAPhrase(before, after);
  };
  for (std::size_t i = 0; i + 1 < count;) {
    if (!together(i)) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end + 1 < count && together(end)) ++end;
    PangoAttribute* keep = pango_attr_allow_breaks_new(FALSE);
    keep->start_index = static_cast<guint>(characters[i].first);
    keep->end_index = static_cast<guint>(end + 1 < count ? characters[end + 1].first : text.size());
    pango_attr_list_insert(attributes, keep);
    i = end;
  }
  return first < static_cast<std::ptrdiff_t>(count);
}

bool isMissing(const PangoGlyphInfo& info) { return (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0; }

/// Whether a font that `layout` finds can draw a letter. Without one every text is invisible, which nothing else tells.
bool drawsLetters(PangoLayout* layout) {
  pango_layout_set_text(layout, "A", -1);
  bool draws = false;
  forEachLine(layout, [&](const PangoLayoutLine& line) {
    forEachGlyph(line, [&](const PangoItem& item, const PangoGlyphInfo& info, int) {
      draws = draws || (item.analysis.font && info.glyph != PANGO_GLYPH_EMPTY && !isMissing(info));
    });
  });
  return draws;
}

void appendLine(TextLayout& layout, const PangoLayoutLine& line, const Markup& markup, float spacing) {
  float pen = 0;
  float scale = line.runs ? 0 : markup.spanAt(line.start_index).scale;
  float leading = 0;
  forEachGlyph(line, [&](const PangoItem& item, const PangoGlyphInfo& info, int offset) {
    const Markup::Span& span = markup.spanAt(offset);
    scale = std::max(scale, span.scale);
    if (stacksMarks(item)) leading = stackedMarksLeading;
    if (info.glyph != PANGO_GLYPH_EMPTY && !isMissing(info) && item.analysis.font) {
      Vector2 position{pen + toEms(info.geometry.x_offset), -toEms(info.geometry.y_offset)};
      layout.glyphs.push_back({glyphStore().glyph(item.analysis.font, info.glyph), position, span.scale, span.color});
    }
    pen += toEms(info.geometry.width);
  });
  layout.endLine(pen, scale, leading, spacing, line.resolved_dir == PANGO_DIRECTION_RTL,
                 static_cast<std::size_t>(line.start_index));
}

}  // namespace

struct Typeface::Shaper {
  GObjectPtr<PangoLayout> layout;

  /// Breaks Japanese and Chinese between phrases where that lets every line fit, and between characters elsewhere.
  PangoLayout* load(const Markup& markup, std::optional<Wrapping> wrapping) const {
    const bool wraps = wrapping && wrapping->width < widestWrap;
    if (!loadWith(markup, wrapping, Breaks::BetweenPhrases) || !wraps) return layout.get();
    int width = 0;
    pango_layout_get_size(layout.get(), &width, nullptr);
    if (width > pango_layout_get_width(layout.get())) loadWith(markup, wrapping, Breaks::BetweenCharacters);
    return layout.get();
  }

  /// Returns whether the text holds Japanese or Chinese.
  bool loadWith(const Markup& markup, std::optional<Wrapping> wrapping, Breaks breaks) const {
    PangoAttrList* attributes = pango_attr_list_new();
    for (std::size_t i = 0; i < markup.spans.size(); ++i) {
      if (markup.spans[i].scale == 1) continue;
      PangoAttribute* scale = pango_attr_scale_new(markup.spans[i].scale);
      scale->start_index = markup.spans[i].start;
      if (i + 1 < markup.spans.size()) scale->end_index = markup.spans[i + 1].start;
      pango_attr_list_change(attributes, scale);
    }
    const bool wraps = wrapping && wrapping->width < widestWrap;
    const bool cjk = wraps && keepTogether(markup.text, breaks, attributes);
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);

    pango_layout_set_text(layout.get(), (wraps ? withoutMarkedSpaces(markup.text) : markup.text).c_str(), -1);
    pango_layout_set_width(layout.get(), wraps ? static_cast<int>(std::max(wrapping->width, 0.0f) * unitsPerEm) : -1);
    pango_layout_set_wrap(layout.get(), wraps && wrapping->breaksWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    return cjk;
  }
};

Typeface& Typeface::of(const std::string& font) {
  static std::map<std::string, std::map<std::string, Typeface>> byLanguage;
  const std::string& language = TextLocale::language();
  return byLanguage[language].try_emplace(font, font, language).first->second;
}

Typeface::Typeface(const std::string& font, const std::string& language) : _shaper(std::make_unique<Shaper>()) {
  GObjectPtr<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context.get(), FALSE);
  pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));
  const FontDescription description = describe(font, language);
  pango_context_set_font_description(context.get(), description.get());
  _shaper->layout.reset(pango_layout_new(context.get()));
  if (!drawsLetters(_shaper->layout.get())) {
    EngineLog::error(fmt::format("No installed font can draw text, so none is shown: install one of {}",
                                 pango_font_description_get_family(description.get())));
  }
}

Typeface::~Typeface() = default;

TextLayout Typeface::shape(const Markup& markup, float lineSpacing, std::optional<Wrapping> wrapping) {
  ++shapings;
  TextLayout layout;
  forEachLine(_shaper->load(markup, wrapping),
              [&](const PangoLayoutLine& line) { appendLine(layout, line, markup, lineSpacing); });
  return layout;
}

bool Typeface::isNumber(std::string_view text) {
  return text.find_first_not_of(numberCharacters) == std::string_view::npos;
}

std::optional<TextLayout> Typeface::setNumber(std::string_view text) {
  if (!isNumber(text)) return std::nullopt;

  TextLayout layout{.wrappable = false};
  layout.glyphs.reserve(text.size());
  float pen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::size_t next = i + 1 < text.size() ? numberCharacters.find(text[i + 1]) : numberCharacters.size();
    const Step& step = stepOf(numberCharacters.find(text[i]), next);
    if (step.glyph) layout.glyphs.push_back({step.glyph, {pen, 0}});
    pen += step.advance;
  }
  layout.endLine(pen, 1, 0, 1, false);
  return layout;
}

const Typeface::Step& Typeface::stepOf(std::size_t character, std::size_t next) {
  std::optional<Step>& step = _steps[character][next];
  if (!step) {
    Markup pair{std::string(1, numberCharacters[character]).append(numberCharacters.substr(next, 1))};
    TextLayout shaped = shape(pair, 1, std::nullopt);
    step = Step{shaped.glyphs.empty() ? nullptr : shaped.glyphs[0].glyph,
                shaped.glyphs.size() > 1 ? shaped.glyphs[1].position.x : shaped.extent.x};
  }
  return *step;
}

Vector2 Typeface::trace(cairo_t* context, std::string_view text) {
  PangoLayout* layout = _shaper->load({displayableText(text)}, std::nullopt);
  cairo_save(context);
  cairo_scale(context, toEms(PANGO_SCALE), toEms(PANGO_SCALE));
  pango_cairo_layout_path(context, layout);
  cairo_restore(context);

  int width = 0;
  int height = 0;
  pango_layout_get_size(layout, &width, &height);
  return {toEms(width), toEms(height)};
}

std::vector<std::string> Typeface::missingCharacters(std::string_view text) {
  Markup markup{displayableText(text)};
  std::vector<std::string> missing;
  forEachLine(_shaper->load(markup, std::nullopt), [&](const PangoLayoutLine& line) {
    forEachGlyph(line, [&](const PangoItem&, const PangoGlyphInfo& info, int) {
      if (!isMissing(info)) return;
      std::array<char, 8> bytes{};
      g_unichar_to_utf8(info.glyph & ~PANGO_GLYPH_UNKNOWN_FLAG, bytes.data());
      if (std::find(missing.begin(), missing.end(), bytes.data()) == missing.end()) missing.emplace_back(bytes.data());
    });
  });
  return missing;
}

std::uint64_t Typeface::shapingsSoFar() { return shapings; }

bool Typeface::splitsAWord(char32_t before, char32_t after) {
  const auto spaced = [](gunichar c) {
    const GUnicodeScript script = g_unichar_get_script(c);
    return g_unichar_isalnum(c) && !isCjkLetter(c) && script != G_UNICODE_SCRIPT_THAI &&
           script != G_UNICODE_SCRIPT_LAO && script != G_UNICODE_SCRIPT_KHMER && script != G_UNICODE_SCRIPT_MYANMAR;
  };
  return (spaced(before) && spaced(after)) || neverBreaksBetween(before, after);
}

bool Typeface::isJapaneseOrChinese(char32_t character) { return isCjkLetter(character); }

std::string displayableText(std::string_view text) {
  if (text.empty()) return {};
  auto length = static_cast<gssize>(std::min(text.size(), longestText));
  std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), length), g_free);
  return valid.get();
}

}  // namespace brisk
