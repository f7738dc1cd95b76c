/*
 * Brings the analytics and crash services up once and holds events back until they run. `instance`
 * creates a shared future and `start` completes it after the dependency check, while
 * `logAnalytics` subscribes to it for each event. `reset` forgets the future and points the log's
 * analytics sink at `logAnalytics`, so logged events take the same path.
 */
#include "Code/Services/FirebaseInit.h"

#include <stdexcept>

#include "Code/Lib/Functional/Log.h"
#include "Code/Services/OnMainThread.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Platform/Analytics/IAnalytics.h"
#include "Platform/OnlineServices.h"

namespace brisk {
namespace {

using Readiness = Future<Handle<FirebaseInit>>;

// `None` means that nobody has asked since the last reset; a future without a value means that the
// start is still under way or has failed.
Option<Readiness> readiness;

const LoadTimeReset loadTimeReset{"FirebaseInit", &FirebaseInit::reset, ResetOrder::Services};

IAnalytics& analytics() { return OnlineServices::current().analytics(); }

Handle<FirebaseInit> findInScene() {
  for (const SceneObject* root : Scene::roots()) {
    if (const auto found = root->componentInChildren<FirebaseInit>()) return found;
  }
  return {};
}

// The default app comes first, as the other calls build on it. The fatal flag is set before crash
// collection is switched on here.
void switchServicesOn() {
  analytics().createDefaultApp();
  analytics().crashReporting().uncaughtExceptionsAreFatal = true;
  analytics().setCollectionEnabled(true);
  analytics().crashReporting().collectionEnabled = true;
}

/// Its own lines go past `Log`, which would send them as events.
void start(const Readiness& ready) {
  // A component that is already in the scene proves that the services were switched on, so after a
  // reset they are not started a second time.
  if (const auto existing = findInScene()) return ready.tryComplete(existing);

  const auto home = SceneObject::create("FirebaseInit");
  home->keepAcrossLoads();
  resultOf(analytics().checkAndFixDependencies()).subscribe([home, ready](DependencyStatus status) {
    if (status != DependencyStatus::Available) {
      // `ready` stays incomplete here, so events that wait on it are not sent. `home` stays
      // without the component, and `findInScene` will not take it for a finished start.
      return EngineLog::error(format("Could not resolve all Firebase dependencies: {0}", enumName(status)));
    }
    switchServicesOn();
    EngineLog::info("Firebase is ready to use!");
    // Added last, because the component's presence is what marks the services as running.
    ready.tryComplete(home->addComponent<FirebaseInit>());
  });
}

void send(const std::string& name, const std::vector<FirebaseInit::Parameter>& parameters) {
  std::vector<AnalyticsParameter> converted;
  converted.reserve(parameters.size());
  for (const auto& parameter : parameters) converted.push_back(parameter.toFirebase());
  analytics().logEvent(name, converted);
}

}  // namespace

AnalyticsParameter FirebaseInit::Parameter::toFirebase() const {
  switch (type) {
    case Type::String:
      return {key, str};
    case Type::Double:
      return {key, flt};
    case Type::Long:
      return {key, lng};
  }
  throw std::invalid_argument("Unknown type");
}

std::string FirebaseInit::Parameter::toString() const {
  // Goes through `toFirebase`, so the text shows the value that would be sent: `{"level", 3}`
  // gives "level = 3".
  return std::visit([this](const auto& value) { return format("{0} = {1}", key, value); }, toFirebase().value);
}

Future<Handle<FirebaseInit>> FirebaseInit::instance() {
  if (!readiness) {
    // Stored before `start` runs, so that a call to `instance` from within it gets this future and
    // does not start again. During shutdown nothing is started and the future stays open.
    readiness = Some::a(Readiness());
    if (!Runtime::isShuttingDown()) start(*readiness);
  }
  return *readiness;
}

void FirebaseInit::logAnalytics(std::string name, std::vector<Parameter> parameters) {
  auto sendWhenReady = [name = std::move(name), parameters = std::move(parameters)]() mutable {
    instance().subscribe([name = std::move(name), parameters = std::move(parameters)] {
      Log::whileSending([&] { send(name, parameters); });
    });
  };
  // `instance` touches `readiness` without a lock, so a call from another thread is queued and
  // subscribes only on the main thread.
  if (MainThread::isCurrent()) return sendWhenReady();
  MainThread::enqueue(std::move(sendWhenReady));
}

void FirebaseInit::reset() {
  readiness = None;
  Log::analyticsSink = [](const std::string& eventName, const std::string& message) {
    logAnalytics(eventName, {{"msg", message}});
  };
}

}  // namespace brisk
