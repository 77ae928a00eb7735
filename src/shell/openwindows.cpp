/*
 * Keeps the open tool windows in the order they were registered, each under a key made from its
 * index. Register numbers a window and ties its end to Unregister, so the list shrinks without the
 * caller's help.
 */
#include "openwindows.h"

#include "toolwindow.h"

QString OpenWindows::KeyOf(int index) { return QStringLiteral("K") + QString::number(index); }

void OpenWindows::Register(ToolWindow *window)
{
    const int index = m_nextWindowIndex++;
    window->SetWindowIndex(index);
    m_entries.append({KeyOf(index), window});
    // The index is captured, not the window: by the time destroyed arrives, the entry's QPointer
    // is already null. If both signals come, the second finds no key and changes nothing.
    connect(window, &ToolWindow::Unloaded, this, [this, index] { Unregister(index); });
    // A window destroyed without a close (its frame deleted) must not stay
    // behind as an empty entry.
    connect(window, &QObject::destroyed, this, [this, index] { Unregister(index); });
}

void OpenWindows::Unregister(int index)
{
    const QString key = KeyOf(index);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].key == key) {
            m_entries.removeAt(i);
            return;
        }
    }
}

QStringList OpenWindows::Keys() const
{
    QStringList keys;
    for (const Entry &e : m_entries)
        keys << e.key;
    return keys;
}

ToolWindow *OpenWindows::Item(const QString &key) const
{
    for (const Entry &e : m_entries)
        if (e.key == key)
            return e.window;
    return nullptr;
}

QList<ToolWindow *> OpenWindows::Windows() const
{
    QList<ToolWindow *> list;
    for (const Entry &e : m_entries)
        if (e.window)
            list << e.window;
    return list;
}
