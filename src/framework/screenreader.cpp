/*
 * Keeps one optional listener beside Qt's accessibility interface: Tell returns early when neither
 * is there to hear, otherwise serves the listener first, then Qt.
 */
#include "screenreader.h"

#include <QAccessible>

namespace ScreenReader {

namespace {
Listener &listener()
{
    static Listener heard;
    return heard;
}
} // namespace

bool Listening() { return QAccessible::isActive() || listener(); }

void Tell(QAccessibleEvent &event)
{
    if (!Listening())
        return;
    if (listener())
        listener()(event);
    QAccessible::updateAccessibility(&event);
}

void SetListener(Listener heard) { listener() = std::move(heard); }

} // namespace ScreenReader
