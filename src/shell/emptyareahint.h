#pragma once
// The quiet line in the middle of the empty window area that says how to
// open a tool. The main window shows it while no tool window is open.
#include <QLabel>

class QMdiArea;

class EmptyAreaHint : public QLabel
{
    Q_OBJECT
public:
    explicit EmptyAreaHint(QMdiArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
