#include "platform/events.h"

#include <algorithm>

namespace rt {

bool bubbles(EventType t) {
  switch (t) {
    case EventType::MouseDown:
    case EventType::MouseUp:
    case EventType::MouseOver:
    case EventType::MouseOut:
    case EventType::MouseMove:
    case EventType::TouchBegin:
    case EventType::TouchEnd:
    case EventType::RightClick:
      return true;
    default:
      return false;
  }
}

ListenerId ListenerList::add(EventType type, Listener fn) {
  const ListenerId id = nextId_++;
  entries_.push_back({id, type, std::make_shared<Listener>(std::move(fn))});
  return id;
}

bool ListenerList::remove(ListenerId id) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

void ListenerList::removeAll(EventType type) {
  std::erase_if(entries_, [type](const Entry& e) { return e.type == type; });
}

void ListenerList::clear() { entries_.clear(); }

bool ListenerList::has(EventType type) const {
  return std::any_of(entries_.begin(), entries_.end(), [type](const Entry& e) { return e.type == type; });
}

void ListenerList::dispatch(Event& e) {
  if (entries_.empty()) return;
  // Snapshot the ids so that listeners added now wait for the next dispatch;
  // each listener is looked up again so that removed ones do not run.
  const ListenerId last = nextId_;
  std::vector<ListenerId> ids;
  ids.reserve(entries_.size());
  for (const auto& en : entries_)
    if (en.type == e.type) ids.push_back(en.id);
  for (ListenerId id : ids) {
    if (id >= last) break;
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& en) { return en.id == id; });
    if (it == entries_.end()) continue;
    auto fn = it->fn;  // keeps the listener alive while it runs, even if it removes itself
    (*fn)(e);
  }
}

}  // namespace rt
