// The one multicast callback. Handlers run in subscription order over a snapshot, so they may add and remove
// handlers, or destroy the event itself; one whose owner is gone is skipped. Events belong to one thread.
//
//   button->Clicked.Add(this, &MenuView::OnPlay);         // ends with Remove(this, &MenuView::OnPlay)
//   button->Clicked.Add(this, [this] { Play(); });        // ends with RemoveAll(this)
//   Connection c = button->Clicked.Connect([&] { ++n; }); // ends with c
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace plumbay {

using Action = std::function<void()>;

// Keeps a subscription until it is destroyed, reassigned or disconnected.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  explicit Connection(std::unique_ptr<Tracked> owner) : _owner(std::move(owner)) {}

  void Disconnect() { _owner.reset(); }
  explicit operator bool() const { return _owner != nullptr; }

 private:
  std::unique_ptr<Tracked> _owner;
};

namespace detail {

// Everything about an event that does not depend on its arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;
  EventBase(EventBase&&) = default;
  EventBase& operator=(EventBase&&) = default;

  void RemoveAll(const Tracked* owner);
  void Clear() { _handlers.reset(); }
  bool HasHandlers() const;

 protected:
  // The bytes of a pointer to a method; all zero for a lambda.
  using MethodId = std::array<char, 2 * sizeof(void*)>;

  struct Entry {
    Lifetime owner;
    MethodId method{};
    std::shared_ptr<void> handler;
  };

  template <class Method>
  static MethodId IdOf(Method method) {
    static_assert(sizeof(Method) == sizeof(MethodId));
    MethodId id;
    std::memcpy(id.data(), &method, sizeof(id));
    return id;
  }

  void Append(Entry entry);
  void RemoveLast(const Lifetime& owner, const MethodId& method);
  std::shared_ptr<const std::vector<Entry>> Snapshot() const { return _handlers; }

 private:
  std::vector<Entry>& Editable();

  // Copied on write while a snapshot is out, so raising an event allocates nothing.
  std::shared_ptr<std::vector<Entry>> _handlers;
};

}  // namespace detail

template <class... Args>
class Event : public detail::EventBase {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(const Tracked* owner, Handler handler) { Subscribe(owner, {}, std::move(handler)); }

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Add(Owner* owner, Method method) {
    Subscribe(owner, IdOf(method), [owner, method](Args... args) { (owner->*method)(args...); });
  }

  // Removes one subscription of that method, the latest. Harmless when there is none.
  template <class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(const Tracked* owner, Method method) {
    RemoveLast(owner->GetLifetime(), IdOf(method));
  }

  Connection Connect(Handler handler) {
    auto owner = std::make_unique<Tracked>();
    Add(owner.get(), std::move(handler));
    return Connection(std::move(owner));
  }

  void operator()(Args... args) const {
    ForEachHandler([&](const Handler& handler) { handler(args...); });
  }

  // For callers that wrap each call, as the frame loop does to catch exceptions one handler at a time.
  template <class Visit>
  void ForEachHandler(Visit visit) const {
    const auto snapshot = Snapshot();
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) {
      if (entry.owner.IsAlive()) visit(*static_cast<const Handler*>(entry.handler.get()));
    }
  }

 private:
  void Subscribe(const Tracked* owner, MethodId method, Handler handler) {
    if (handler) Append({owner->GetLifetime(), method, std::make_shared<Handler>(std::move(handler))});
  }
};

}  // namespace plumbay
