#pragma once
// The main window's list of open tool windows. Keys are "K" + WindowIndex;
// indexes come from one counter that is never reset, so an index is never
// reused. A window leaves the list when it unloads or is destroyed.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class ToolWindow;

class OpenWindows : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Gives the window the next index and adds it under that index's key.
    void Register(ToolWindow *window);
    // Removes the window of this index; nothing happens when it is not there.
    void Unregister(int index);

    int Count() const { return int(m_entries.size()); }
    QStringList Keys() const;
    ToolWindow *Item(const QString &key) const;
    // The windows in the order they were added.
    QList<ToolWindow *> Windows() const;
    // The index the next registered window gets.
    int NextWindowIndex() const { return m_nextWindowIndex; }

    static QString KeyOf(int index);

private:
    struct Entry
    {
        QString key;
        QPointer<ToolWindow> window;
    };

    QList<Entry> m_entries;
    int m_nextWindowIndex = 0;
};
