#pragma once
// Test support: hears, while it lives, every event that the program's own
// controls tell a screen reader (ScreenReader::Tell), and notes what the
// interface it concerns reads at that moment: what a reader would be told.
#include "screenreader.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QPointer>
#include <QString>

class ScreenReaderEvents
{
public:
    struct Heard
    {
        QAccessible::Event type;
        QPointer<QObject> object; // null for a cell without an object of its own
        int child;                // the cell of a table the event is about; -1: none
        QString name;             // the name of the interface it concerns
        QAccessible::State changed; // for a state change: which states changed
        QAccessible::State state;   // the interface's state at that moment
    };

    ScreenReaderEvents()
    {
        ScreenReader::SetListener([this](QAccessibleEvent &event) { note(event); });
    }
    ~ScreenReaderEvents() { ScreenReader::SetListener({}); }
    ScreenReaderEvents(const ScreenReaderEvents &) = delete;
    ScreenReaderEvents &operator=(const ScreenReaderEvents &) = delete;

    QList<Heard> heard;

    // The events of one kind, in order.
    QList<Heard> of(QAccessible::Event type) const
    {
        QList<Heard> found;
        for (const Heard &h : heard)
            if (h.type == type)
                found << h;
        return found;
    }

private:
    void note(QAccessibleEvent &event)
    {
        Heard h{event.type(), event.object(), event.child(), {}, {}, {}};
        if (QAccessibleInterface *iface = event.accessibleInterface()) {
            h.name = iface->text(QAccessible::Name);
            h.state = iface->state();
        }
        if (event.type() == QAccessible::StateChanged)
            h.changed = static_cast<QAccessibleStateChangeEvent &>(event).changedStates();
        heard << h;
    }
};
