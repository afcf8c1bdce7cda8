/*
 * Edits an event's subscription list through Editable, so that a raise in progress keeps walking
 * the handlers it started with.
 */
#include "engine/base/event.h"

#include <algorithm>

namespace plumbay::detail {

void EventBase::RemoveAll(const Tracked* owner) {
  std::erase_if(Editable(), [&](const Entry& entry) { return entry.owner == owner->GetLifetime(); });
}

bool EventBase::HasHandlers() const {
  return _handlers && std::ranges::any_of(*_handlers, &Lifetime::IsAlive, &Entry::owner);
}

void EventBase::Append(Entry entry) {
  std::vector<Entry>& handlers = Editable();
  // Subscribers that died without unsubscribing are cleared out here, so they do not pile up as
  // new ones come.
  std::erase_if(handlers, [](const Entry& old) { return !old.owner.IsAlive(); });
  handlers.push_back(std::move(entry));
}

void EventBase::RemoveLast(const Lifetime& owner, const MethodId& method) {
  std::vector<Entry>& handlers = Editable();
  const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Entry& entry) {
    return entry.owner == owner && entry.method == method;
  });
  // A reverse iterator's base() lies one past its element: for a match at index 1, found.base() is
  // index 2 and next(found).base() is index 1.
  if (found != handlers.rend()) handlers.erase(std::next(found).base());
}

std::vector<EventBase::Entry>& EventBase::Editable() {
  if (!_handlers) {
    _handlers = std::make_shared<std::vector<Entry>>();
  } else if (_handlers.use_count() > 1) {
    // A snapshot shares the vector, so it keeps the old one.
    _handlers = std::make_shared<std::vector<Entry>>(*_handlers);
  }
  return *_handlers;
}

}  // namespace plumbay::detail
