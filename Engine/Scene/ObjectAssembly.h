#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace brisk {

/// Puts a tree of objects together in silence, for loading and copying: no callback runs until the tree is whole.
class ObjectAssembly {
 public:
  /// A root that is not yet part of anything. It is a template until `enterScene` or `discard`.
  static SceneObject& createObject(std::string name);
  static SceneObject& createChild(SceneObject& parent, std::string name);
  /// Takes ownership of `component`.
  static void attach(SceneObject& object, Component& component, FrameCallbacks callbacks, const RegisteredKind* kind,
                     std::string_view label = {});
  static void copyState(const SceneObject& from, SceneObject& to);
  /// True when nothing under `live` has been created, so that only `onAttached` has run there, and `copy` has its
  /// shape: the same children, active or not, and components of the same kinds, enabled or not, in the same order.
  static bool isUncreatedLike(const SceneObject& live, const SceneObject& copy);
  /// Null for a component that was added by code; `Kind::of` reads it.
  static const RegisteredKind* kindOf(const Component& component) { return component._kind; }
  /// What content wrote after the "@" of a template's component.
  static std::string_view labelOf(const Component& component) { return component._label; }

  static void enterScene(SceneObject& root, Handle<SceneObject> parent);
  /// Frees a template, an unfinished tree or a piece of one.
  static void discard(SceneObject& object);
  static void discard(Component& component);

 private:
  static void announceAttached(SceneObject& root);
  static void clearTemplateFlag(SceneObject& object);
};

}  // namespace brisk
