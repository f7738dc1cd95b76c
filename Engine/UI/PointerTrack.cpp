/*
 * Keeps one track per pointer id and turns the pointer's state into handler calls in a fixed
 * order: hover and press, drag, hover again, release. A press picks the nearest press, click and
 * drag handlers, and these stay the receivers wherever the pointer goes, until they stop running,
 * a drag takes over or the pointer is released. Handlers may destroy or deactivate components, so
 * receivers are held as handles and checked again between calls.
 */
#include "Engine/UI/PointerTrack.h"

#include <algorithm>

#include "Engine/Core/Input.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/TapGuard.h"
#include "Engine/UI/UiHit.h"

namespace brisk {
namespace {

/// In canvas units: a finger that wobbles less than this is still tapping.
constexpr float dragThreshold = 8;

std::vector<PointerTrack> tracks;

const LoadTimeReset reset{"PointerTrack", [] { tracks.clear(); }, ResetOrder::Engine};
const FrameHook hook{FramePhase::PointerEvents, "PointerTrack", [] {
                       Canvas::fitAllToScreen();
                       PointerTrack::updateAll();
                     }};

// Casts across from the component to the handler interface; an empty receiver casts to null, and
// nothing is called.
template <class Handler, class Parameter, class Argument>
void send(Handle<Component> receiver, void (Handler::*method)(Parameter), const Argument& argument) {
  if (auto* handler = dynamic_cast<Handler*>(receiver.get())) guarded(receiver, [&] { (handler->*method)(argument); });
}

bool isRunning(Handle<Component> component) { return component && component->isActiveAndEnabled(); }

bool shareObject(Handle<Component> a, Handle<Component> b) { return a && b && &a->owner() == &b->owner(); }

bool contains(const std::vector<Handle<Component>>& list, Handle<Component> component) {
  return std::find(list.begin(), list.end(), component) != list.end();
}

Handle<SceneObject> targetAt(Vector2 point) {
  const UiHit hit = UiHit::topmostAt(point);
  return hit.interactable ? hit.object : Handle<SceneObject>{};
}

std::vector<Handle<Component>> hoverHandlersFrom(Handle<SceneObject> object) {
  std::vector<Handle<Component>> found;
  for (; object; object = object->parent()) {
    for (Component* component : object->components()) {
      if (component->isActiveAndEnabled() && dynamic_cast<HoverHandler*>(component)) found.emplace_back(component);
    }
  }
  return found;
}

}  // namespace

void PointerTrack::updateAll() {
  for (const Pointer& pointer : Input::pointers()) {
    auto track = std::find_if(tracks.begin(), tracks.end(),
                              [&](const PointerTrack& each) { return each._event.pointerId == pointer.id; });
    if (track == tracks.end()) track = tracks.emplace(tracks.end(), pointer.id);
    track->update(pointer);
    if (pointer.id == Pointer::mouseId && Input::wheel() != 0) {
      send(nearestHandler<WheelHandler>(targetAt(pointer.position)), &WheelHandler::onWheel, Input::wheel());
    }
  }
}

void PointerTrack::update(const Pointer& pointer) {
  // Comes before the press, so that a handler deactivated since the last frame gets its up or end
  // of drag before new receivers replace it.
  letGoOfDeactivated();
  if (pointer.pressed) {
    // The press is handled where it began and the move to the present position follows, so a
    // press, move and release within one frame still arrive in order.
    _event.position = _event.pressPosition = pointer.pressPosition;
    const Handle<SceneObject> target = targetAt(pointer.pressPosition);
    hover(target);
    press(target);
  }

  const bool moved = std::exchange(_event.position, pointer.position) != pointer.position;
  if (moved) drag();
  // Read after `drag`, which may just have captured the pointer. The empty target then makes the
  // hovered handlers exit and rules out a click.
  const Handle<SceneObject> target = _captured ? Handle<SceneObject>{} : targetAt(pointer.position);
  hover(target);

  if (pointer.released) {
    release(pointer.cancelled ? Handle<SceneObject>{} : target);
    if (pointer.id != Pointer::mouseId) hover({});
  }
}

void PointerTrack::letGoOfDeactivated() {
  if (!isRunning(_pressed)) endPress();
  if (!isRunning(_clickable)) _clickable = {};
  if (!isRunning(_draggable)) endDrag();
}

void PointerTrack::hover(Handle<SceneObject> target) {
  const std::vector<Handle<Component>> before = std::exchange(_hovered, hoverHandlersFrom(target));
  for (const Handle<Component> handler : before) {
    if (!contains(_hovered, handler)) send(handler, &HoverHandler::onPointerExit, _event);
  }
  for (Handle<Component>& handler : _hovered) {
    if (contains(before, handler)) continue;
    // An earlier call may have stopped this handler. Emptying its entry spares it an exit without
    // an enter, and lets it enter in a later frame if it runs again.
    if (isRunning(handler)) {
      send(handler, &HoverHandler::onPointerEnter, _event);
    } else {
      handler = {};
    }
  }
}

void PointerTrack::press(Handle<SceneObject> target) {
  _pressed = nearestHandler<PressHandler>(target);
  _clickable = nearestHandler<ClickHandler>(target);
  _draggable = nearestHandler<DragHandler>(target);
  if (_clickable && TapGuard::dropsTap()) {
    // The finger may still drag, such as a stick, but what it would click neither clicks nor looks pressed.
    if (shareObject(_pressed, _clickable)) _pressed = {};
    _clickable = {};
  }
  send(_pressed, &PressHandler::onPointerDown, _event);
  if (isRunning(_draggable)) send(_draggable, &DragHandler::onDragPossible, _event);
}

void PointerTrack::drag() {
  if (!_dragging && isRunning(_draggable)) {
    const bool isOwnDrag = shareObject(_draggable, _pressed);
    // The threshold is in canvas units: at a scale factor of 3, another object's drag begins 24
    // pixels from the press. The pressed object's own drag begins with any move.
    if (!isOwnDrag && distance(_event.position, _event.pressPosition) < dragThreshold * Canvas::scaleFactor()) return;
    // A drag within the clickable object leaves its click possible; a drag by another object takes
    // it away.
    if (!shareObject(_draggable, _clickable)) _clickable = {};
    if (!isOwnDrag) endPress();
    // The `onPointerUp` just sent may have stopped the drag's receiver.
    if (!isRunning(_draggable)) return;
    _dragging = true;
    _captured = !isOwnDrag;
    send(_draggable, &DragHandler::onBeginDrag, _event);
  }
  if (isRunning(_draggable)) send(_draggable, &DragHandler::onDrag, _event);
}

void PointerTrack::release(Handle<SceneObject> target) {
  const Handle<Component> clickable = std::exchange(_clickable, {});
  // Decided before `endPress`, whose handler may change the hierarchy. Two empty handles also
  // compare equal, which `isRunning` then rules out.
  const bool isClick = clickable == nearestHandler<ClickHandler>(target);
  endPress();
  if (isClick && isRunning(clickable)) {
    // Recorded before the handler runs, so that a screen change made by the click counts as coming
    // after it.
    TapGuard::clicked();
    send(clickable, &ClickHandler::onPointerClick, _event);
  }
  endDrag();
}

// The handle is emptied before the call, so each press gets no more than one up.
void PointerTrack::endPress() { send(std::exchange(_pressed, {}), &PressHandler::onPointerUp, _event); }

// Also forgets a drag that was possible but never began; only one that began hears of its end.
void PointerTrack::endDrag() {
  const Handle<Component> dragged = std::exchange(_draggable, {});
  _captured = false;
  if (std::exchange(_dragging, false)) send(dragged, &DragHandler::onEndDrag, _event);
}

}  // namespace brisk
