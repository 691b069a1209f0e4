#pragma once
// Events on display objects: pointer press, release, over and out, touch,
// added to / removed from the stage. Pointer events bubble from their target
// to the stage; the others are delivered to the object itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

class DisplayObject;

enum class EventType : std::uint8_t {
  MouseDown,
  MouseUp,
  MouseOver,
  MouseOut,
  MouseMove,
  TouchBegin,
  TouchEnd,
  RightClick,
  AddedToStage,
  RemovedFromStage,
  MouseLeave,  // the pointer left the stage (delivered to the stage only)
};

bool bubbles(EventType t);

struct Event {
  EventType type{};
  DisplayObject* target = nullptr;         // the object the event is about
  DisplayObject* currentTarget = nullptr;  // the object whose listener runs
  DisplayObject* relatedObject = nullptr;  // over/out: the object left or entered
  double stageX = 0, stageY = 0;
  bool stopped = false;
  void stopPropagation() { stopped = true; }
};

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint32_t;

// A list of listeners that tolerates additions and removals while it runs:
// listeners removed during dispatch do not run, listeners added during a
// dispatch run from the next one on.
class ListenerList {
public:
  ListenerId add(EventType type, Listener fn);
  bool remove(ListenerId id);
  void removeAll(EventType type);
  void clear();
  bool has(EventType type) const;
  void dispatch(Event& e);

private:
  struct Entry {
    ListenerId id;
    EventType type;
    std::shared_ptr<Listener> fn;
  };
  std::vector<Entry> entries_;
  ListenerId nextId_ = 1;
};

}  // namespace rt
