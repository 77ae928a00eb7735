/*
 * Builds the standard controls of a tool window: the builder functions create a widget, give it
 * its object name and put it at a position in twips. The parent widget owns what they return, so
 * callers need not delete it. InputLine and ResultLine start from LineEdit and add one behaviour
 * each. FixedPitchFont stands apart and chooses a font by measuring it.
 */
#include "controls.h"

#include "selectall.h"
#include "toolui.h"
#include "twips.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace Controls {

QLabel *Label(QWidget *parent, const char *name, const QString &text, double left, double top)
{
    auto *label = new QLabel(text, parent);
    // The object name is stored as a QString of its own, so `name` need not outlive the call.
    label->setObjectName(QLatin1String(name));
    // Fits the label to the text it has now; a longer caption set later does not resize it by
    // itself.
    label->adjustSize();
    Twips::SetLeft(label, left);
    Twips::SetTop(label, top);
    return label;
}

QLabel *Label(QWidget *parent, const char *name, const QString &text, double left, double top,
              double width, double height)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Must come before the check below, which compares the hint with the width set here: a hint of
    // 130 pixels against 100 widens the label to 130, one of 80 leaves it at 100.
    Twips::Place(label, left, top, width, height);
    // A caption longer than its design width (a translation's) is shown
    // whole: the label grows to the right, never shrinks.
    if (const int needed = label->sizeHint().width(); needed > label->width())
        label->resize(needed, label->height());
    return label;
}

QLineEdit *LineEdit(QWidget *parent, const char *name, double left, double top, double width,
                    double height)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    Twips::Place(box, left, top, width, height);
    return box;
}

QLineEdit *InputLine(QWidget *parent, const char *name, double left, double top, double width,
                     double height)
{
    QLineEdit *box = LineEdit(parent, name, left, top, width, height);
    SelectAllOnFocus::Install(box);
    return box;
}

QLineEdit *ResultLine(QWidget *parent, const char *name, double left, double top, double width,
                      double height)
{
    QLineEdit *box = LineEdit(parent, name, left, top, width, height);
    ToolUi::StyleResultBox(box);
    return box;
}

QToolButton *EllipsisButton(QWidget *parent, const char *name, double left, double top,
                            double width, double height)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QStringLiteral("..."));
    Twips::Place(button, left, top, width, height);
    return button;
}

QPlainTextEdit *TextArea(QWidget *parent, const char *name, double left, double top,
                         double width, double height)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, so that every window works from the
    // keyboard alone; a tab character can still be pasted.
    box->setTabChangesFocus(true);
    Twips::Place(box, left, top, width, height);
    return box;
}

QFont FixedPitchFont(const QString &family, double pointSize)
{
    // Compares a narrow letter with a wide one: advances of 3 and 11 mean a proportional face, 8
    // and 8 pass as fixed.
    auto drawsFixed = [](const QFont &font) {
        const QFontMetricsF metrics(font);
        return metrics.horizontalAdvance(QLatin1Char('i'))
            == metrics.horizontalAdvance(QLatin1Char('W'));
    };
    QFont named(family);
    named.setStyleHint(QFont::TypeWriter);
    named.setFixedPitch(true);
    named.setPointSizeF(pointSize);
    // Measured only once family, hints and size are set, since the metrics are those of the face
    // Qt resolves for the whole request.
    if (drawsFixed(named))
        return named;
    // This fallback is returned without being measured.
    QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    system.setPointSizeF(pointSize);
    return system;
}

} // namespace Controls
