/*
 * Turns YAML text into a tree of nodes that remember where they were written, and looks up keys in
 * that tree. The raw text passes two checks first; then yaml-cpp sends events to a builder that
 * keeps the unfinished lists and maps on a stack. A finished one moves into its parent, or becomes
 * the root when the stack is empty.
 */
#include "Engine/Assets/ContentNode.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <sstream>
#include <unordered_set>

#include "Engine/Core/TextFile.h"
#include "Engine/Core/Unicode.h"

namespace brisk {
namespace {

// Counts the lists and maps open at once: the 128th still opens, the 129th is refused. This also
// bounds any recursion over the finished tree, its destruction included.
constexpr std::size_t deepestNesting = 128;

class TreeBuilder final : public YAML::EventHandler {
 public:
  explicit TreeBuilder(std::string_view file) : _root{.location = {file}} {}

  ContentNode takeRoot() { return std::move(_root); }

  void OnDocumentStart(const YAML::Mark& mark) override {
    if (std::exchange(_begun, true)) fail(at(mark), "a file holds one document");
  }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t /*anchor*/) override {
    // The parser places a missing value at whatever follows it; its key is the better place.
    const bool followsKey =
        !_open.empty() && _open.back().shape == ContentNode::Shape::Map && _open.back().items.size() % 2 == 1;
    // With `a:` followed by `b: 1`, the map holds just the key `a` when the null arrives, an odd
    // count, so the blank is placed at `a`. A blank key or list item keeps the parser's mark.
    add({.location = followsKey ? _open.back().items.back().location : at(mark)});
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t /*anchor*/) override {
    fail(at(mark), "aliases are not read: share it with `use` or a parameter");
  }
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t /*anchor*/,
                const std::string& value) override {
    // For a scalar without a tag of its own, yaml-cpp passes "!" if it was quoted and "?" if it
    // was plain. Only this flag later tells "12" from 12.
    add({.shape = ContentNode::Shape::Scalar, .quoted = tag == "!", .location = at(mark), .text = value});
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t /*anchor*/,
                       YAML::EmitterStyle::value /*style*/) override {
    open(ContentNode::Shape::List, mark);
  }
  void OnSequenceEnd() override { close(); }
  void OnMapStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t /*anchor*/,
                  YAML::EmitterStyle::value /*style*/) override {
    open(ContentNode::Shape::Map, mark);
  }
  void OnMapEnd() override {
    checkKeys(_open.back());
    close();
  }

 private:
  [[noreturn]] static void fail(ContentLocation location, std::string_view what) {
    throw ContentError(location.describe(what));
  }

  static void checkKeys(const ContentNode& map) {
    // The views point into the keys' own texts, so the map must not change while the set lives.
    // Quoting makes no difference: `1` and `"1"` count as the same key.
    std::unordered_set<std::string_view> seen;
    for (std::size_t i = 0; i < map.items.size(); i += 2) {
      const ContentNode& key = map.items[i];
      if (key.shape != ContentNode::Shape::Scalar) fail(key.location, "a key must be plain text");
      if (!seen.insert(key.text).second) fail(key.location, "duplicate key \"" + key.text + "\"");
    }
  }

  ContentLocation at(const YAML::Mark& mark) const {
    // Marks count from zero, locations from one. The file survives the replacement of `_root` in
    // `add`, because the new root got its location here too.
    return {.file = _root.location.file, .line = mark.line + 1, .column = mark.column + 1};
  }

  void open(ContentNode::Shape shape, const YAML::Mark& mark) {
    if (_open.size() == deepestNesting) fail(at(mark), "nested too deeply");
    _open.push_back({.shape = shape, .location = at(mark)});
  }

  void close() {
    // Taken off the stack before `add` runs, which would otherwise put the node into itself
    // instead of its parent.
    ContentNode finished = std::move(_open.back());
    _open.pop_back();
    add(std::move(finished));
  }

  void add(ContentNode node) {
    if (_open.empty()) {
      _root = std::move(node);
    } else {
      _open.back().items.push_back(std::move(node));
    }
  }

  // Blank, with only its file known, until the outermost node is finished; an empty file therefore
  // yields a blank root.
  ContentNode _root;
  std::vector<ContentNode> _open;
  bool _begun = false;
};

/// Whether the comment that ends `line` stands in a value's place and begins like a colour.
bool hasUnquotedColour(std::string_view line) {
  constexpr std::size_t colourDigits = 6;
  bool isQuoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') isQuoted = !isQuoted;
    // A # inside double quotes or in the middle of a word, as in `a#b`, begins no comment and is
    // passed over. The first one that does decides for the line, since the rest is comment.
    if (isQuoted || line[i] != '#' || (i > 0 && line[i - 1] != ' ' && line[i - 1] != '[')) continue;
    const std::string_view before = line.substr(0, i);
    const std::string_view digits = line.substr(i + 1, colourDigits);
    // `tint: #ff8800` is caught, as the text before the # ends with ": ". `size: 2 # abcdef` is
    // not, since a value already stands there.
    return (before.ends_with(": ") || before.ends_with(", ") || before.ends_with('[')) &&
           digits.size() == colourDigits && digits.find_first_not_of("0123456789abcdefABCDEF") == digits.npos;
  }
  return false;
}

/// YAML takes such a colour for a comment, and would complain of something else on a later line.
void refuseUnquotedColours(std::string_view yaml, std::string_view file) {
  for (int number = 1; !yaml.empty(); ++number) {
    const std::string_view line = yaml.substr(0, yaml.find('\n'));
    if (hasUnquotedColour(line)) {
      throw ContentError(ContentLocation{file, number}.describe("a colour needs quotes, or its # begins a comment"));
    }
    // The last line may lack its newline: for "a: 1" the line is 4 long, and removing 5 would run
    // past the end.
    yaml.remove_prefix(std::min(line.size() + 1, yaml.size()));
  }
}

/// yaml-cpp takes any bytes, and a text would show them as garbage.
void refuseMalformedText(std::string_view yaml, std::string_view file) {
  if (const auto at = unicode::firstMalformed(yaml)) {
    // `*at` is a byte offset, so the line is one more than the newlines before it.
    const int line =
        static_cast<int>(std::count(yaml.begin(), yaml.begin() + static_cast<std::ptrdiff_t>(*at), '\n')) + 1;
    throw ContentError(ContentLocation{file, line}.describe("this line is not UTF-8 text"));
  }
}

}  // namespace

const ContentNode* ContentNode::find(std::string_view key) const {
  constexpr std::size_t fewItems = 32;
  if (shape != Shape::Map) return nullptr;
  if (items.size() <= fewItems) {
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
      if (items[i].text == key) return &items[i + 1];
    }
    return nullptr;
  }
  // Above 16 pairs an index is built once. It holds positions, not pointers, so a copy of the node
  // can share it although its items lie elsewhere; `items` must not change afterwards.
  // `try_emplace` keeps the first of equal keys, as the scan above does.
  if (!placesOfKeys) {
    auto places = std::make_shared<std::unordered_map<std::string, std::size_t>>();
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) places->try_emplace(items[i].text, i + 1);
    placesOfKeys = std::move(places);
  }
  const auto found = placesOfKeys->find(std::string(key));
  return found == placesOfKeys->end() ? nullptr : &items[found->second];
}

ContentNode ContentNode::parse(const std::string& yaml, std::string_view file) {
  // Both checks must precede the parser, which would accept the bytes and drop the colour as a
  // comment.
  refuseMalformedText(yaml, file);
  refuseUnquotedColours(yaml, file);
  std::istringstream stream(yaml);
  TreeBuilder builder(file);
  try {
    YAML::Parser parser(stream);
    // Reading goes on after the first document so that a second one reaches `OnDocumentStart` and
    // is refused, rather than being ignored.
    while (parser.HandleNextDocument(builder)) {
    }
  } catch (const YAML::Exception& failure) {
    throw ContentError(ContentLocation{file, failure.mark.line + 1}.describe(failure.msg));
  }
  return builder.takeRoot();
}

ContentNode ContentNode::parseFile(const std::string& path) {
  const std::optional<std::string> yaml = TextFile::read(path);
  if (!yaml) throw ContentError(ContentLocation{path}.describe("the file cannot be read"));
  return parse(*yaml, path);
}

}  // namespace brisk
