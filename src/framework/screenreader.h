#pragma once
// Where the program's own controls tell assistive technology what changed in
// them (a cell the cursor moved to, a lamp that lit, a task ticked off): one
// door to QAccessible::updateAccessibility, which passes an event on only
// while a screen reader listens. A listener set here hears every event too,
// whether or not one listens; tests use it to hear what a reader would be
// told where no reader can run.
#include <functional>

class QAccessibleEvent;

namespace ScreenReader {

// Whether anyone hears events: a screen reader or a listener.
bool Listening();

// Passes the event on to the screen reader and to the listener.
void Tell(QAccessibleEvent &event);

// Replaces the listener (none: an empty function).
using Listener = std::function<void(QAccessibleEvent &event)>;
void SetListener(Listener listener);

} // namespace ScreenReader
