#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Code/Lib/Functional/Option.h"
#include "Code/Lib/Reactive/ITracker.h"
#include "Engine/UI/UiComponent.h"

namespace brisk {

class ScrollView;

// Kept as is: logs' stack traces are matched on these PascalCase method names.
/// Flows a long list into the rows of a vertical scroll view, and makes visuals only for the entries in view.
/// The content's pivot must be its top left corner, and each visual's its centre.
class DynamicLayout final : public UiComponent {
 public:
  class IEntry {
   public:
    virtual ~IEntry() = default;

    /// `tracker` ends when the visual does.
    virtual Handle<UiRect> InstantiateVisual(Handle<UiRect> parent, const ITracker& tracker) = 0;
    virtual void DestroyVisual(Handle<UiRect> rt) = 0;

    virtual Vector2 anchorMin() const = 0;
    virtual Vector2 anchorMax() const = 0;
    virtual Vector2 rectSize() const = 0;
    /// Such an entry takes a whole row.
    bool extendHorizontaly() const { return anchorMin().x == 0 && anchorMax().x == 1; }
    bool extendVerticaly() const { return anchorMin().y == 0 && anchorMax().y == 1; }

    /// To the list, two entries are one only when both of these agree. So by default each object is its own entry.
    virtual bool Equals(const IEntry& other) const = 0;
    virtual std::size_t hash() const { return std::hash<const IEntry*>()(this); }
  };

  using EntryPtr = std::shared_ptr<IEntry>;
  /// Whether the first goes before the second.
  using Sorting = std::function<bool(const IEntry&, const IEntry&)>;

  // The stock entries, in DynamicLayoutEntries.h
  class Spacer;
  class WrappedItem;

  /// The entry goes last, or into the place that was freed last. One that is there already keeps its place.
  void Add(EntryPtr entry);
  void Remove(const EntryPtr& entry);
  void Clear();
  int count() const { return static_cast<int>(_places.size()); }
  void setSorting(Sorting sorting);

  /// Lays out now what would otherwise wait for the end of the frame.
  void UpdateEntries();
  /// The scroll position that shows the first entry that passes `filter`: 1 at the top, 0 at the bottom.
  Option<float> FindNormalizedVerticalPosition(const std::function<bool(const IEntry&)>& filter);

  Handle<ScrollView> scrollView() const { return _scrollView; }
  Handle<UiRect> viewport() const;
  Vector2 normalizedPosition() const;
  /// Owns the visuals, and ends with the scene object.
  ITracker tracker();

  float spacingX() const { return _spacingX; }
  float spacingY() const { return _spacingY; }
  float paddingLeft() const { return _paddingLeft; }
  float paddingRight() const { return _paddingRight; }
  float paddingTop() const { return _paddingTop; }
  float paddingBottom() const { return _paddingBottom; }

  void onCreated() override;
  void onRectSizeChanged() override { _isDirty = true; }
  void onLateFrame() override { UpdateEntries(); }

 private:
  struct Visual {
    Handle<UiRect> rect;
    IDisposableTracker tracker;
  };

  struct Record {
    /// Null in a place that has been freed.
    EntryPtr entry;
    Option<Visual> maybeVisible;
    /// From the content's top left corner, with y growing downward.
    Rect slot;
  };

  struct SameEntry {
    std::size_t operator()(const EntryPtr& entry) const { return entry->hash(); }
    bool operator()(const EntryPtr& a, const EntryPtr& b) const { return a->hash() == b->hash() && a->Equals(*b); }
  };

  void noteEdit();
  void collectInOrder(std::vector<std::size_t>& places) const;
  /// Writes the slots, and answers the height of the content.
  float flow(const std::vector<std::size_t>& places, float width);
  void updateVisuals(const std::vector<std::size_t>& places, float top, float bottom);
  void show(std::size_t place);
  void end(const Option<Visual>& visual);
  void check(ContentCheck& check) const;

  Handle<ScrollView> _scrollView;
  /// Neighbours in a row are twice this far apart.
  float _spacingX = 0;
  float _spacingY = 0;
  float _paddingLeft = 0;
  float _paddingRight = 0;
  float _paddingTop = 0;
  float _paddingBottom = 0;
  AUTHORED_FIELDS(_scrollView, _spacingX, _spacingY, _paddingLeft, _paddingRight, _paddingTop, _paddingBottom);

  ITracker _tracker;
  Sorting _maybeSorting;
  std::vector<Record> _records;
  std::vector<std::size_t> _freedPlaces;
  std::unordered_map<EntryPtr, std::size_t, SameEntry, SameEntry> _places;
  /// Lets a pass notice that a visual has changed the list under it.
  unsigned _editCount = 0;
  bool _isDirty = false;
};

}  // namespace brisk
