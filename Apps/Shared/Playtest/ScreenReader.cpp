/*
 * Reports what a playtest can see on the screen and finds where to tap a named object. Names work
 * in both directions: `nameAmong` gives a visible button a short path ending, and `candidatesFor`
 * matches such endings against the visible buttons, so a name from `buttonsOnScreen` or
 * `describeScreen` can be handed to `aimAt`. A numbered name such as "Card[2]" depends on the
 * order of that list, so it holds only as long as the same buttons stay visible.
 */
#include "Apps/Shared/Playtest/ScreenReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Apps/Shared/CommandLine.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/StandardJson.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiQuery.h"
#include "Engine/UI/UiRect.h"

namespace brisk {
namespace {

using Objects = std::vector<Handle<SceneObject>>;

// Compares from the last name upwards: for "Shop/Buy", an object "Buy" leaves "Shop/", and its
// parent must then match "Shop". The slash is required so that an object "Buy" does not answer to
// "QuickBuy".
bool pathEndsIn(const SceneObject& object, std::string_view end) {
  if (!end.ends_with(object.name())) return false;
  end.remove_suffix(object.name().size());
  if (end.empty()) return true;
  return end.ends_with('/') && object.parent() && pathEndsIn(*object.parent(), end.substr(0, end.size() - 1));
}

Objects named(Objects objects, std::string_view name) {
  std::erase_if(objects, [name](Handle<SceneObject> object) { return !pathEndsIn(*object, name); });
  return objects;
}

Objects objectsOf(const std::vector<VisibleButton>& buttons) {
  Objects objects;
  for (const VisibleButton& button : buttons) objects.push_back(button.object);
  return objects;
}

/// Copies of one template have the same path, and are told apart by counting: "Card[2]".
std::string nameAmong(const Objects& buttons, Handle<SceneObject> button) {
  const Objects twins = named(buttons, button->path());
  std::string name = button->name();
  // Adds one parent at a time until only the twins still match: with "Shop/Buy" and "Home/Buy" on
  // the screen, "Buy" matches two buttons and so grows to "Shop/Buy". Because the matches are then
  // exactly the twins, the number counted below is also the place that `candidatesFor` looks up.
  for (auto above = button->parent(); named(buttons, name).size() > twins.size(); above = above->parent()) {
    name = above->name() + "/" + name;
  }
  if (twins.size() == 1) return name;
  return fmt::format("{}[{}]", name, std::find(twins.begin(), twins.end(), button) - twins.begin() + 1);
}

/// A button wins over a panel of the same name even while it is hidden, or the tap would quietly hit the wrong thing.
Objects candidatesFor(std::string_view name) {
  const Objects buttons = objectsOf(UiQuery::visibleButtons());
  if (Objects visible = named(buttons, name); !visible.empty()) return visible;

  // Tried after the plain match, so a visible button whose own name ends in brackets is found
  // first. In "Card[2]" the bracket is at 4, the number is the 7 - 4 - 2 = 1 character after it,
  // and place 2 is index 1.
  if (const size_t bracket = name.rfind('['); bracket != std::string_view::npos && name.ends_with(']')) {
    const Objects twins = named(buttons, name.substr(0, bracket));
    const auto place = parseNumber(name.substr(bracket + 1, name.size() - bracket - 2), 1, std::ssize(twins));
    if (place) return {twins[static_cast<size_t>(*place - 1)]};
  }

  Objects all = named(Scene::allObjects(), name);
  std::erase_if(all, [](Handle<SceneObject> object) { return !object->findComponent<UiRect>(); });
  Objects pressable = all;
  std::erase_if(pressable, [](Handle<SceneObject> object) { return !object->findComponent<Pressable>(); });
  return pressable.empty() ? all : pressable;
}

std::string namesOfButtons() {
  std::string names;
  for (const ButtonOnScreen& button : buttonsOnScreen()) names += (names.empty() ? "" : ", ") + button.name;
  return names.empty() ? "none" : names;
}

StandardJson::Array fractionsFromTopLeft(Rect rect) {
  const auto fraction = [](float pixels, float whole) { return std::round(pixels / whole * 1000) / 1000; };
  const Vector2 screen = Screen::size();
  // The rect counts y from the bottom, so its top edge is turned over: with a yMax of 864 on a
  // screen 960 high, y is (960 - 864) / 960 = 0.1.
  return {fraction(rect.x, screen.x), fraction(screen.y - rect.yMax(), screen.y), fraction(rect.width, screen.x),
          fraction(rect.height, screen.y)};
}

}  // namespace

std::vector<std::string> textsOnScreen() { return UiQuery::visibleTexts(); }

std::vector<ButtonOnScreen> buttonsOnScreen() {
  const std::vector<VisibleButton> visible = UiQuery::visibleButtons();
  const Objects objects = objectsOf(visible);
  std::vector<ButtonOnScreen> buttons;
  for (const VisibleButton& button : visible) {
    buttons.push_back({nameAmong(objects, button.object), button.screenRect, button.enabled, button.reachable});
  }
  return buttons;
}

TapAim aimAt(std::string_view name) {
  const Objects candidates = candidatesFor(name);
  if (candidates.empty())
    return {.obstacle = "no UI object has this name; the visible buttons are: " + namesOfButtons()};

  std::string obstacles;
  // The first candidate that can be tapped wins; the obstacles are reported only when every
  // candidate has one.
  for (const Handle<SceneObject> object : candidates) {
    const auto obstacle = UiQuery::obstacleToTapping(*object);
    if (!obstacle) {
      const auto* button = object->findComponent<Pressable>();
      return {.position = UiQuery::centerOf(*object), .enabled = !button || button->isEnabled()};
    }
    obstacles += fmt::format("{}{} {}", obstacles.empty() ? "" : "; ", object->path(), *obstacle);
  }
  return {.obstacle = obstacles};
}

std::string describeScreen(std::string_view state) {
  StandardJson::Array texts;
  for (std::string& text : textsOnScreen()) texts.emplace_back(std::move(text));
  StandardJson::Array buttons;
  for (const ButtonOnScreen& button : buttonsOnScreen()) {
    buttons.emplace_back(StandardJson::Object{{"name", button.name},
                                              {"rect", fractionsFromTopLeft(button.rect)},
                                              {"enabled", button.enabled},
                                              {"covered", !button.reachable}});
  }
  return StandardJson(StandardJson::Object{{"state", state}, {"texts", texts}, {"buttons", buttons}}).toString();
}

}  // namespace brisk
