/*
 * Builds input and result boxes on one shared line-edit maker, so both have the same height; they
 * differ only in the step applied afterwards, select-on-focus or result styling.
 */
#include "frmMathParts.h"

#include "basglobal.h"
#include "controls.h"
#include "selectall.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>

namespace MathParts {

QLineEdit *MakeInputBox(QWidget *parent, const char *name, double left, double top,
                        double width)
{
    QLineEdit *box = Controls::LineEdit(parent, name, left, top, width, 312);
    SelectAllOnFocus::Install(box);
    return box;
}

QLineEdit *MakeResultBox(QWidget *parent, const char *name, double left, double top,
                         double width)
{
    QLineEdit *box = Controls::LineEdit(parent, name, left, top, width, 312);
    basGlobal::StyleResultBox(box);
    return box;
}

} // namespace MathParts
