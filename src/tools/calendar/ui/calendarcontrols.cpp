#include "calendarcontrols.h"

#include "controls.h"
#include "datereading.h"
#include "toolui.h"
#include "twips.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

namespace CalendarControls {

namespace {
constexpr double Margin = 120;

// A line edit selects all of its text when tabbed into; a date field keeps
// the caret at the end instead, so that typing corrects the date.
class DateBox : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QLineEdit::focusInEvent(event);
        if (hasSelectedText())
            end(false);
    }
};
} // namespace

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, double top,
                  double width)
{
    return Controls::Label(parent, name, text, Margin, top, width, 252);
}

QLineEdit *MakeDateBox(QWidget *parent, const char *name, double top)
{
    auto *box = new DateBox(parent);
    box->setObjectName(QLatin1String(name));
    // What the reader takes, in the user's locale: the order of day, month
    // and year is nowhere else to be seen.
    const QDate example(QDate::currentDate().year(), 12, 31);
    box->setPlaceholderText(QCoreApplication::translate("CalendarControls", "e.g. %1")
                                .arg(DateReading::Example(example, QLocale())));
    Twips::Place(box, Margin, top, 4092, 312);
    return box;
}

QLineEdit *MakeResultBox(QWidget *parent, double top)
{
    return Controls::ResultLine(parent, "txtResult", 420, top, 3792, 288);
}

void ShowResult(QLineEdit *box, const QString &text)
{
    if (box->text() == text)
        return;
    box->setText(text);
    box->setCursorPosition(0);
}

} // namespace CalendarControls
