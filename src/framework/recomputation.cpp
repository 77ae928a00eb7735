/*
 * Merges requests into one queued call, which does nothing if Now has already answered them.
 */
#include "recomputation.h"

#include <QMetaObject>

Recomputation::Recomputation(QObject *owner, std::function<void()> work)
    : QObject(owner), m_work(std::move(work))
{
}

void Recomputation::Request()
{
    m_due = true;
    if (m_posted)
        return;
    m_posted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_posted = false;
            if (m_due)
                Now();
        },
        Qt::QueuedConnection);
}

void Recomputation::Now()
{
    // Cleared before the work runs, so a request made by the work itself stays due.
    m_due = false;
    m_work();
}
