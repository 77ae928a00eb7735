#include "pisymbolbox.h"

#include "symboltext.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Accepts everything; only redraws p as pi. Same length, so the caret stays.
class PiValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        input = SymbolText::Shown(input);
        return Acceptable;
    }
};

} // namespace

namespace PiSymbolBox {

void Install(QLineEdit *box)
{
    box->setValidator(new PiValidator(box));
}

void SetText(QLineEdit *box, const QString &text)
{
    box->setText(SymbolText::Shown(text));
}

} // namespace PiSymbolBox
