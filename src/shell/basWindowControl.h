#pragma once
// The shell's list of open tool windows. Keys are "K" + WindowIndex; indexes
// come from one counter that is never reset, so an index is never reused.
#include <QList>
#include <QPointer>
#include <QString>

class ToolWindow;

class OpenWindowList
{
public:
    struct Entry
    {
        QString key;
        QPointer<ToolWindow> window;
    };

    void Add(const QString &key, ToolWindow *window);
    void Remove(const QString &key);
    int Count() const { return int(m_entries.size()); }
    QStringList Keys() const;
    ToolWindow *Item(const QString &key) const;
    // The windows in the order they were added.
    QList<ToolWindow *> Windows() const;

private:
    QList<Entry> m_entries;
};

namespace basWindowControl {

// The list that registration goes to (owned by the main window); null means
// windows register nowhere, as when a tool is used on its own in a test.
void SetOpenWindows(OpenWindowList *list);
OpenWindowList *OpenWindows();

void RegisterWindow(ToolWindow *window);
void UnregisterWindow(int index);
void WindowActivated(ToolWindow *window);

int NextWindowIndex();
QString KeyOf(int index);

} // namespace basWindowControl
