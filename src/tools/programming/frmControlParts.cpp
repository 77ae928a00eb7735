#include "frmControlParts.h"

#include "twips.h"

#include <QLabel>
#include <QLineEdit>

namespace ControlParts {

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, double left,
                  double top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->adjustSize();
    Twips::SetLeft(label, left);
    Twips::SetTop(label, top);
    return label;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, double left,
                  double top, double width, double height)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::Place(label, left, top, width, height);
    return label;
}

QLineEdit *MakeBox(QWidget *parent, const char *name, double left, double top, double width,
                   double height)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    Twips::Place(box, left, top, width, height);
    return box;
}

QFont BinaryFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.6);
    return font;
}

} // namespace ControlParts
