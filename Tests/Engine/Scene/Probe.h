/*
 * Lets tests check the order in which the engine calls a component. The overrides all go through
 * note(), so one shared vector shows the calls to several probes in sequence.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace brisk {

/// Writes each callback into a journal as "Name.callback", and runs what a test has hung on it.
class Probe : public Component {
 public:
  explicit Probe(std::vector<std::string>& journal) : _journal(journal) {}

  // The key is the callback without the object's name, such as "frame" or "resumed".
  std::map<std::string, std::function<void()>> on;

 private:
  // Writes first and runs the hook afterwards, so the entry stands before whatever the hook
  // causes, even if it throws.
  void note(const std::string& callback) {
    _journal.push_back(name() + "." + callback);
    if (on.contains(callback)) on[callback]();
  }

  void onCreated() override { note("created"); }
  void onEnabled() override { note("enabled"); }
  void onStarted() override { note("started"); }
  void onPhysicsStep() override { note("step"); }
  void onFrame() override { note("frame"); }
  void onLateFrame() override { note("late"); }
  void onDisabled() override { note("disabled"); }
  void onDestroyed() override { note("destroyed"); }
  void onAppQuit() override { note("quit"); }
  void onAppPause(bool paused) override { note(paused ? "paused" : "resumed"); }
  void onAppFocus(bool focused) override { note(focused ? "focused" : "unfocused"); }

  // Belongs to the test and must outlive the probe, which writes to it up to its destruction.
  std::vector<std::string>& _journal;
};

}  // namespace brisk
