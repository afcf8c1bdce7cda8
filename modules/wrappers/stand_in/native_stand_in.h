// The native modules of a device that has none: it answers every call that the program makes, and sends the
// messages that start-up waits for. It has no consent, adverts, A/B tests or support replies to give. The
// desktop and the tests build on it, replacing the answers they know better.
//
// Messages are delivered on the main thread when a frame takes its input, never inside the call that caused
// them: whoever made the call has not subscribed yet. What is posted before a frame's delivery comes in that
// frame, so the answers to the calls of the launch come in the first frame; the rest in the next.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/platform/native_bridge.h"

namespace plumbay {

class NativeStandIn : public INativeHost, public virtual Tracked {
 public:
  using Answerer = std::function<NativeValue(const NativeArguments&)>;

  NativeStandIn();

  // Method names are unique across the modules, so the class is not looked at.
  NativeValue CallStatic(const std::string& className, const std::string& method,
                         const NativeArguments& arguments) override;

  // Each replaces what the method did before.
  void Answer(const std::string& method, NativeValue result);
  void AnswerWith(const std::string& method, Answerer answerer);
  void OnCall(const std::string& method, std::function<void(const NativeArguments&)> action);

  // A JSON object of remote configuration values, for "ConfigInit". The app's version is added unless it
  // names one.
  void SetConfig(std::string configJson) { _configJson = std::move(configJson); }

  // Any thread may post.
  void Post(std::string name, std::string data = {});
  // With the data {"state": ...}.
  void PostState(std::string name, std::string_view state);
  void PostConfig();

 protected:
  virtual void Deliver(const std::string& name, const std::string& data);

 private:
  struct Message {
    std::string Name;
    std::string Data;
  };

  void AnswerStartUp();
  void AnswerAdverts();
  void AnswerDevice();
  void AnswerScreens();
  void OnModuleStarted();
  void OnFocusChanged(bool hasFocus);
  void CollectPosted();
  void DeliverDue();

  std::mutex _mutex;
  std::map<std::string, Answerer> _answerers;
  std::deque<Message> _posted;  // Since this frame's delivery.
  std::deque<Message> _due;     // For the next delivery.
  bool _isDelivering = false;   // From a frame's delivery to its end.
  NativeProxy _proxy;
  std::string _configJson = "{}";
  int _modulesBeforeSession = 2;  // The A/B tests and the adverts, which start last.
};

}  // namespace plumbay
