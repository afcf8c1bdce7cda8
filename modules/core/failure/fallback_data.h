// What modules hand to their failure callbacks. Each prints as one line for logs and analytics, which looks
// like JSON but escapes nothing.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace plumbay {

enum class FallbackReason {
  None = 0,
  Storage = 10001,
  Network = 10002,
  Exception = 10003,
  Message = 10004,
  Server = 10005,
};

class IFallbackData {
 public:
  virtual ~IFallbackData() = default;
  // A FallbackReason, or a module's own code.
  virtual int Code() const = 0;
  virtual std::string ToString() const;

 protected:
  // What follows the code, each member with its leading comma.
  virtual std::string Members() const { return {}; }
};

using FallbackDelegate = std::function<void(const IFallbackData&)>;

class StorageFallbackData : public IFallbackData {
 public:
  int Code() const override { return static_cast<int>(FallbackReason::Storage); }

  int64_t RequiredStorageSpace = 0;
  int64_t AvailableSpace = 0;

 protected:
  std::string Members() const override;
};

class NetworkFallbackData : public IFallbackData {
 public:
  int Code() const override { return static_cast<int>(FallbackReason::Network); }
};

class ExceptionFallbackData : public IFallbackData {
 public:
  // NOLINTNEXTLINE(bugprone-throw-keyword-missing): it keeps an exception_ptr, which is not for throwing.
  explicit ExceptionFallbackData(std::exception_ptr exception = nullptr) : Exception(std::move(exception)) {}
  int Code() const override { return static_cast<int>(FallbackReason::Exception); }

  std::exception_ptr Exception;

 protected:
  std::string Members() const override;
};

class MessageFallbackData : public IFallbackData {
 public:
  explicit MessageFallbackData(std::string message = {}) : Message(std::move(message)) {}
  int Code() const override { return static_cast<int>(FallbackReason::Message); }

  std::string Message;

 protected:
  std::string Members() const override;
};

class ServerFallbackData : public IFallbackData {
 public:
  int Code() const override { return static_cast<int>(FallbackReason::Server); }

  std::string Url;
  int ServerCode = 0;  // An HTTP status, or a module's own code.
  std::string Message;
  int Time1s = 0;  // Whole seconds since the request began.

 protected:
  std::string Members() const override;
};

}  // namespace plumbay
