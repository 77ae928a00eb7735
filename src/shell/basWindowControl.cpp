/*
 * Keeps the open tool windows in a list searched by key, and gives each window that registers the
 * next index from a shared counter. The list is reached through a pointer that may be null; the
 * counter moves on either way, so keys stay unique when a list is set later.
 */
#include "basWindowControl.h"

#include "toolwindow.h"

void OpenWindowList::Add(const QString &key, ToolWindow *window)
{
    m_entries.append({key, window});
}

void OpenWindowList::Remove(const QString &key)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].key == key) {
            m_entries.removeAt(i);
            return;
        }
    }
}

QStringList OpenWindowList::Keys() const
{
    QStringList keys;
    for (const Entry &e : m_entries)
        keys << e.key;
    return keys;
}

ToolWindow *OpenWindowList::Item(const QString &key) const
{
    for (const Entry &e : m_entries)
        if (e.key == key)
            return e.window;
    return nullptr;
}

QList<ToolWindow *> OpenWindowList::Windows() const
{
    QList<ToolWindow *> list;
    // An entry's QPointer turns null once its window is destroyed. Such entries are skipped here,
    // though Keys and Count still include them until Remove is called.
    for (const Entry &e : m_entries)
        if (e.window)
            list << e.window;
    return list;
}

namespace basWindowControl {

namespace {
OpenWindowList *g_openWindows = nullptr;
int g_nextWindowIndex = 0;
} // namespace

void SetOpenWindows(OpenWindowList *list) { g_openWindows = list; }
OpenWindowList *OpenWindows() { return g_openWindows; }

QString KeyOf(int index) { return QStringLiteral("K") + QString::number(index); }

void RegisterWindow(ToolWindow *window)
{
    const int index = g_nextWindowIndex++;
    window->SetWindowIndex(index);
    if (g_openWindows)
        g_openWindows->Add(KeyOf(index), window);
}

void UnregisterWindow(int index)
{
    if (g_openWindows)
        g_openWindows->Remove(KeyOf(index));
}

void WindowActivated(ToolWindow *) {}

int NextWindowIndex() { return g_nextWindowIndex; }

} // namespace basWindowControl
