#include "emptyareahint.h"

#include <QEvent>
#include <QMdiArea>

EmptyAreaHint::EmptyAreaHint(QMdiArea *area)
    : QLabel(tr("Double-click a tool on the left, or press Ctrl+K to find one"), area->viewport())
{
    setObjectName(QStringLiteral("lblEmptyHint"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    // Clicks and double-clicks reach the area behind it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Drawn on the area's own background, in the text colour that the
    // palette pairs with it.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, area->palette().color(QPalette::WindowText));
    setPalette(p);
    setGeometry(area->viewport()->rect());
    area->viewport()->installEventFilter(this);
}

bool EmptyAreaHint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == parent())
        setGeometry(static_cast<QWidget *>(watched)->rect());
    return QLabel::eventFilter(watched, event);
}
