#pragma once

#include "Code/Lib/UI/Widgets/DynamicLayout.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/ObjectPool.h"

namespace brisk {

/// Empty room. One that is anchored across the width ends the row.
class DynamicLayout::Spacer final : public IEntry {
 public:
  static EntryPtr A(Vector2 rectSize, Vector2 anchorMin, Vector2 anchorMax);
  Spacer(Vector2 rectSize, Vector2 anchorMin, Vector2 anchorMax) : _size(rectSize), _anchor{anchorMin, anchorMax} {}

  Handle<UiRect> InstantiateVisual(Handle<UiRect> parent, const ITracker& tracker) override;
  void DestroyVisual(Handle<UiRect> rt) override;
  Vector2 anchorMin() const override { return _anchor.min; }
  Vector2 anchorMax() const override { return _anchor.max; }
  Vector2 rectSize() const override { return _size; }
  bool Equals(const IEntry& other) const override;

 private:
  Vector2 _size;
  UiAnchor _anchor;
  Handle<SceneObject> _visual;
};

/// A value that is shown on a copy of a template, and has the template's anchors and size. Items of one kind with equal
/// values are one entry.
class DynamicLayout::WrappedItem : public IEntry {
 public:
  using SizeFunction = std::function<Vector2()>;

  /// `setup(value, copy, tracker)` runs whenever the item comes into view; what it throws is logged.
  template <class Value, class Template, class Setup>
  static EntryPtr A(Value value, Handle<Template> original, Setup setup) {
    return std::make_shared<Copied<Value, Template>>(std::move(value), original, std::move(setup));
  }

  /// The same with visuals from `pool`, which decides their parent.
  template <class Value, class Template, class Setup>
  static EntryPtr A(Value value, Handle<Template> original, std::shared_ptr<ObjectPool<Handle<Template>>> pool,
                    Setup setup, Option<SizeFunction> getCustomRectSize) {
    return std::make_shared<Pooled<Value, Template>>(std::move(value), original, std::move(setup), std::move(pool),
                                                     std::move(getCustomRectSize));
  }

  Vector2 anchorMin() const override { return _templateRect->anchorMin(); }
  Vector2 anchorMax() const override { return _templateRect->anchorMax(); }
  Vector2 rectSize() const override { return _templateRect->size(); }

  /// The value of an item that was made from a `Value` and a `Template`; null for any other entry.
  template <class Value, class Template>
  static const Value* valueOf(const IEntry& entry) {
    const auto* item = dynamic_cast<const Typed<Value, Template>*>(&entry);
    return item ? &item->value() : nullptr;
  }

 protected:
  explicit WrappedItem(const Component& original) : _templateRect(original.owner().component<UiRect>()) {}

 private:
  template <class Value, class Template>
  class Typed;
  template <class Value, class Template>
  class Copied;
  template <class Value, class Template>
  class Pooled;

  Handle<UiRect> _templateRect;
};

template <class Value, class Template>
class DynamicLayout::WrappedItem::Typed : public WrappedItem {
 public:
  using Setup = std::function<void(const Value&, Handle<Template>, const ITracker&)>;

  Typed(Value value, Handle<Template> original, Setup setup)
      : WrappedItem(*original), _value(std::move(value)), _original(original), _setup(std::move(setup)) {}

  const Value& value() const { return _value; }

  bool Equals(const IEntry& other) const override {
    return typeid(*this) == typeid(other) && sameValue(_value, static_cast<const Typed&>(other)._value);
  }

  /// A value that has no hash makes each item an entry of its own.
  std::size_t hash() const override {
    if constexpr (std::is_default_constructible_v<KeyHash<Value>>) {
      return hashCode(_value);
    } else {
      return IEntry::hash();
    }
  }

 protected:
  Handle<Template> original() const { return _original; }

  Handle<UiRect> setUp(Handle<Template> visual, const ITracker& tracker) const {
    const Handle<UiRect> rect = &UiRect::of(visual->owner());
    guarded(visual, [&] { _setup(_value, visual, tracker); });
    return rect;
  }

 private:
  Value _value;
  Handle<Template> _original;
  Setup _setup;
};

template <class Value, class Template>
class DynamicLayout::WrappedItem::Copied final : public Typed<Value, Template> {
 public:
  using Typed<Value, Template>::Typed;

  Handle<UiRect> InstantiateVisual(Handle<UiRect> parent, const ITracker& tracker) override {
    return this->setUp(instantiate(this->original(), parent->sceneObject()), tracker);
  }

  void DestroyVisual(Handle<UiRect> rt) override {
    if (!rt) return;
    // Destruction waits until the frame has been drawn.
    rt->owner().setActive(false);
    rt->owner().destroy();
  }
};

template <class Value, class Template>
class DynamicLayout::WrappedItem::Pooled final : public Typed<Value, Template> {
 public:
  using Base = Typed<Value, Template>;
  using Pool = ObjectPool<Handle<Template>>;

  Pooled(Value value, Handle<Template> original, typename Base::Setup setup, std::shared_ptr<Pool> pool,
         Option<SizeFunction> customSize)
      : Base(std::move(value), original, std::move(setup)),
        _pool(std::move(pool)),
        _customSize(std::move(customSize)) {}

  Vector2 rectSize() const override { return _customSize ? (*_customSize)() : Base::rectSize(); }

  Handle<UiRect> InstantiateVisual(Handle<UiRect> /*parent*/, const ITracker& tracker) override {
    const Handle<Template> visual = _pool->get();
    const Handle<UiRect> rect = this->setUp(visual, tracker);
    tracker.track([pool = _pool, visual] { pool->release(visual); });
    return rect;
  }

  void DestroyVisual(Handle<UiRect> /*rt*/) override {}

 private:
  std::shared_ptr<Pool> _pool;
  Option<SizeFunction> _customSize;
};

}  // namespace brisk
