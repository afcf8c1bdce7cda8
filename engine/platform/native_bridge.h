// The road to the plugins of the device: static calls by class and method name going out, and a proxy, passed
// as an argument, for messages coming back. The host decides who answers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace plumbay {

class NativeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Implements a named interface of the native side, which may call it from any thread.
struct NativeProxy {
  std::string InterfaceName;
  std::function<void(const std::string& message, const std::string& data)> OnMessage;

  bool operator==(const NativeProxy& other) const { return InterfaceName == other.InterfaceName; }
};

struct NativeStackFrame {
  std::string ClassName;
  std::string MethodName;
  std::string FileName;
  int Line = 0;

  bool operator==(const NativeStackFrame&) const = default;
};

struct NativeThrowable {
  std::string Message;
  std::vector<NativeStackFrame> StackTrace;

  bool operator==(const NativeThrowable&) const = default;
};

// The first alternative stands for null, and for the result of a method that has none.
using NativeValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                                 std::vector<std::string>, NativeProxy, NativeThrowable>;
using NativeArguments = std::vector<NativeValue>;

class INativeHost {
 public:
  virtual ~INativeHost() = default;

  // Comes from any thread. Throws NativeError for a class or method that is missing or fails.
  virtual NativeValue CallStatic(const std::string& className, const std::string& method,
                                 const NativeArguments& arguments) = 0;

  // Takes the app off the screen without ending it.
  virtual void MoveTaskToBack() = 0;
  // Ends the process the way an uncaught failure on the main thread would.
  virtual void RaiseUncaught(const NativeThrowable& throwable) = 0;
};

namespace NativeBridge {

void SetHost(std::shared_ptr<INativeHost> host);
// Throws NativeError when none was set.
INativeHost& Host();

// Throws NativeError when the result is not a `Result`.
template <class Result = void>
Result CallStatic(const std::string& className, const std::string& method,
                  const NativeArguments& arguments = {}) {
  [[maybe_unused]] const NativeValue result = Host().CallStatic(className, method, arguments);
  if constexpr (!std::is_void_v<Result>) {
    if (const auto* value = std::get_if<Result>(&result)) return *value;
    throw NativeError(className + "." + method + " gave a result of another type");
  }
}

}  // namespace NativeBridge

}  // namespace plumbay
