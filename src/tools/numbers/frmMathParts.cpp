#include "frmMathParts.h"

#include "basglobal.h"
#include "selectall.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>

namespace MathParts {

namespace {
QLineEdit *makeBox(QWidget *parent, const char *name, double left, double top, double width)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    Twips::Place(box, left, top, width, 312);
    return box;
}
} // namespace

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

QLineEdit *MakeInputBox(QWidget *parent, const char *name, double left, double top,
                        double width)
{
    QLineEdit *box = makeBox(parent, name, left, top, width);
    SelectAllOnFocus::Install(box);
    return box;
}

QLineEdit *MakeResultBox(QWidget *parent, const char *name, double left, double top,
                         double width)
{
    QLineEdit *box = makeBox(parent, name, left, top, width);
    basGlobal::StyleResultBox(box);
    return box;
}

} // namespace MathParts
