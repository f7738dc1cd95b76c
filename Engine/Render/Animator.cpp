/*
 * Blends motion clips into offsets on scene objects. Each frame `advance` moves every clip's time
 * and weight on, the clips with some weight add to the offsets of their targets, and `showOffsets`
 * applies the sums to the rest poses and empties them for the next frame. `_playbacks` runs
 * parallel to `_clips` and is filled only while the animator is enabled; `_targets` keeps the rest
 * poses from creation on.
 */
#include "Engine/Render/Animator.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Clock.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

constexpr float fadeSeconds = 0.12f;

}  // namespace

REGISTER_KIND(Component, Animator);

bool Animator::flag(std::string_view name) const {
  return std::find(_setFlags.begin(), _setFlags.end(), name) != _setFlags.end();
}

void Animator::setFlag(std::string_view name, bool value) {
  if (!value) {
    std::erase(_setFlags, name);
  } else if (!flag(name)) {
    _setFlags.emplace_back(name);
  }
}

void Animator::setTrigger(std::string_view name) {
  // Clips without a trigger have an empty one, which an empty name would match. While disabled
  // there are no playbacks, so a trigger set then is lost. A triggered clip starts at full weight,
  // without fading in.
  for (std::size_t i = 0; !name.empty() && i < _playbacks.size(); ++i) {
    if (_clips[i].trigger == name) _playbacks[i] = {.weight = 1, .triggered = true};
  }
}

void Animator::onCreated() {
  for (const MotionClip& clip : _clips) {
    for (const MotionTrack& track : clip.tracks) {
      // Meeting every target now records its rest pose before any clip has moved it.
      Target& target = targetOf(track);
      if (track.flash != 0) target.renderers = target.object->componentsInChildren<Renderer>(Inactive::Include);
    }
  }
}

void Animator::onEnabled() {
  // Endless clips start at a time that depends on the place, so that a crowd does not move as one.
  const float headStart = std::abs(dot(owner().position(), {0.13f, 0, 0.21f}));
  _playbacks.assign(_clips.size(), {});
  for (std::size_t i = 0; i < _clips.size(); ++i) {
    const MotionClip& clip = _clips[i];
    if (clip.loop && clip.trigger.empty() && clip.flag.empty()) _playbacks[i] = {.time = headStart, .weight = 1};
  }
}

void Animator::onFrame() {
  for (std::size_t i = 0; i < _clips.size(); ++i) {
    const MotionClip& clip = _clips[i];
    Playback& playback = _playbacks[i];
    advance(clip, playback);
    if (playback.weight == 0) continue;
    for (const MotionTrack& track : clip.tracks) {
      track.addTo(targetOf(track).offset, playback.time / clip.duration, playback.weight);
    }
  }
  showOffsets();
}

void Animator::onDisabled() {
  // With nothing playing the offsets are empty, so the targets return to their rest poses and stop
  // flashing.
  _playbacks.clear();
  showOffsets();
}

Animator::Target& Animator::targetOf(const MotionTrack& track) {
  const Handle<SceneObject> object = track.target == Handle<SceneObject>() ? sceneObject() : track.target;
  for (Target& target : _targets) {
    if (target.object == object) return target;
  }
  // Adding a target may move the others in memory, so a returned reference holds only until the
  // next new one.
  _targets.push_back({object, object->localPosition(), object->localRotation(), object->localScale()});
  return _targets.back();
}

void Animator::advance(const MotionClip& clip, Playback& playback) const {
  const bool isOneShot = !clip.trigger.empty();
  // A one-shot that has reached its end is no longer asked for and fades out, held at its last
  // moment. At 60 frames a second the fade takes 8 frames. A clip with a trigger plays once even
  // when `loop` is set.
  if (playback.time >= clip.duration) playback.triggered = false;
  const bool isAsked = isOneShot ? playback.triggered : clip.flag.empty() || flag(clip.flag);
  const bool plays =
      isAsked && std::none_of(clip.unless.begin(), clip.unless.end(), [this](const auto& name) { return flag(name); });
  playback.weight = math::moveTowards(playback.weight, plays ? 1 : 0, Clock::deltaTime() / fadeSeconds);
  if (playback.weight == 0) {
    // Back to time 0, so that the next start is from the beginning.
    playback = {};
    return;
  }
  const float time = playback.time + Clock::deltaTime();
  playback.time = clip.loop && !isOneShot ? math::repeat(time, clip.duration) : std::min(time, clip.duration);
}

void Animator::showOffsets() {
  for (Target& target : _targets) {
    const MotionOffset offset = std::exchange(target.offset, {});
    const MotionOffset shown = std::exchange(target.shown, offset);
    SceneObject* object = target.object.get();
    if (object == nullptr) continue;
    // Each part is set from the rest pose, not the current one, so that nothing drifts, and only
    // when its offset changed, so that an idle animator leaves the object alone.
    if (offset.move != shown.move) object->setLocalPosition(target.restPosition + offset.move);
    if (offset.turn != shown.turn) object->setLocalRotation(target.restRotation * Quaternion::euler(offset.turn));
    if (offset.grow != shown.grow) object->setLocalScale(scale(target.restScale, Vector3::one() + offset.grow));
    if (offset.flash == shown.flash) continue;
    for (const Handle<Renderer> renderer : target.renderers) {
      if (renderer) renderer->properties().setFloat(MaterialProperties::flash, math::clamp01(offset.flash));
    }
  }
}

}  // namespace brisk
