#pragma once
// A window's recomputation, run once per pass of the event loop however many
// changes arrive in it: a burst of keys (key repeat, fast typing, an edit the
// widget reports as several changes) costs one recomputation, and the result
// always follows the last change.
#include <QObject>
#include <functional>

class Recomputation : public QObject
{
public:
    // `work` recomputes; the object is a child of `owner` and ends with it.
    Recomputation(QObject *owner, std::function<void()> work);

    // Something changed: recompute at the next pass of the event loop.
    void Request();

    // Recompute now; a request still waiting is answered by this.
    void Now();

    // Recompute now if a request is waiting: for whatever reads the result
    // (a copy button, a transfer) before the event loop has come round.
    void Finish()
    {
        if (m_due)
            Now();
    }

    // Whether a recomputation is waiting for the event loop.
    bool Due() const { return m_due; }

private:
    std::function<void()> m_work;
    bool m_due = false;    // a request waits for the event loop
    bool m_posted = false; // a call is posted to the event loop
};
