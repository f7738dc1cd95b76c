/*
 * Walks the objects under a canvas depth first and lists the enabled components that have a wanted
 * role. Alpha, pointer settings and the clip area are gathered on the way down and stored with
 * each entry, so users of the list need not climb the tree again. What a class can do is looked up
 * in a cache by its type.
 */
#include "Engine/UI/CanvasWalk.h"

#include <typeinfo>
#include <unordered_map>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiDrawable.h"
#include "Engine/UI/UiGroup.h"
#include "Engine/UI/UiMask.h"
#include "Engine/UI/UiShadow.h"

namespace brisk {
namespace {

struct ClassTraits {
  UiRoles roles;
  bool canvas = false;
  bool group = false;
  bool mask = false;
  bool shadow = false;
};

template <class T>
bool is(const Component& component) {
  return dynamic_cast<const T*>(&component) != nullptr;
}

/// Worked out once per class: these casts would be most of a frame's work.
const ClassTraits& traitsOf(const Component& component) {
  static std::unordered_map<const std::type_info*, ClassTraits> known;
  // Inserts empty traits for a class met for the first time; `isNew` then has them filled in once.
  const auto [entry, isNew] = known.try_emplace(&typeid(component));
  if (isNew) {
    entry->second = {
        {is<Graphic>(component), is<UiDrawable>(component), is<Pressable>(component), is<UiRect>(component)},
        is<Canvas>(component),
        is<UiGroup>(component),
        is<UiMask>(component),
        is<UiShadow>(component)};
  }
  return entry->second;
}

bool shareAny(UiRoles a, UiRoles b) {
  return (a.graphic && b.graphic) || (a.drawable && b.drawable) || (a.pressable && b.pressable) || (a.rect && b.rect);
}

/// The enabled components of one object that bear on how it and its descendants show.
struct Modifiers {
  const Component* canvas = nullptr;
  const UiGroup* group = nullptr;
  const UiMask* mask = nullptr;
  const UiShadow* shadow = nullptr;
};

Modifiers modifiersOf(const SceneObject& object) {
  Modifiers found;
  for (const Component* component : object.components()) {
    const ClassTraits& traits = traitsOf(*component);
    // Noted before the enabled test: a disabled nested canvas still bounds its subtree, which the
    // outer canvas must not show.
    if (traits.canvas) found.canvas = component;
    if (!component->isActiveAndEnabled()) continue;
    if (traits.group) found.group = static_cast<const UiGroup*>(component);
    if (traits.mask) found.mask = static_cast<const UiMask*>(component);
    if (traits.shadow) found.shadow = static_cast<const UiShadow*>(component);
  }
  return found;
}

struct Walk {
  const Canvas& canvas;
  UiRoles wanted;
  std::vector<ShownComponent>& shown;

  // `inherited` is passed by value, so what an object changes reaches its descendants but not its
  // siblings.
  void visit(const SceneObject& object, UiInheritance inherited) const {
    const Modifiers own = modifiersOf(object);
    if (own.canvas && own.canvas != &canvas) return;
    if (own.group) {
      // Groups multiply: 0.5 inside 0.5 gives 0.25. The two flags below can only turn false, so an
      // inner group cannot undo what an outer one forbids.
      inherited.alpha *= own.group->alpha();
      inherited.blocksPointer &= own.group->blocksPointer();
      inherited.interactable &= own.group->takesTaps();
    }
    // Nothing below could be seen either, since alpha and scale are products along the path, so
    // the whole subtree is left out.
    if (inherited.alpha <= 0 || object.localScale().x == 0 || object.localScale().y == 0) return;

    for (Component* component : object.components()) {
      if (!component->isActiveAndEnabled()) continue;
      const UiRoles roles = traitsOf(*component).roles;
      // An object's components go in before its children's, so descendants are drawn on top. The
      // shadow is the object's own and is not inherited.
      if (shareAny(roles, wanted)) shown.push_back({component, roles, inherited, own.shadow});
    }

    // Applied after the object's own components were listed, so a mask clips its descendants and
    // not itself. Nested masks leave only the area they share.
    if (own.mask) {
      const Rect area = own.mask->uiRect().screenRect();
      inherited.clip = inherited.clip ? inherited.clip->intersection(area) : area;
    }
    for (const SceneObject* child : object.children()) {
      if (child->active()) visit(*child, inherited);
    }
  }
};

}  // namespace

void collectShown(const Canvas& canvas, UiRoles wanted, std::vector<ShownComponent>& shown) {
  // Starts at the canvas's own object, so groups and masks above it have no effect.
  Walk{canvas, wanted, shown}.visit(canvas.owner(), {});
}

}  // namespace brisk
