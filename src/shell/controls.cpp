/*
 * Creates labels and text boxes as children of a given parent, which owns and deletes them, and
 * places them through Twips. The object name set on each one lets other code find it with
 * findChild().
 */
#include "controls.h"

#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Controls {

QLabel *Label(QWidget *parent, const char *name, const QString &text, double left, double top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Fits the label to the text given here and just once; a longer text set later needs another
    // adjustSize() to show whole.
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
    // QLabel centres its text vertically by default, which would show in a box taller than the
    // text.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::Place(label, left, top, width, height);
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

QPlainTextEdit *TextArea(QWidget *parent, const char *name, double left, double top,
                         double width, double height)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Twips::Place(box, left, top, width, height);
    return box;
}

} // namespace Controls
