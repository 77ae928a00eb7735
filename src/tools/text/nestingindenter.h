#pragma once
// Indents one input after another by one nesting definition, as the Nesting
// Tool does while the user types: the definition is made ready once, and each
// input line is broken and matched once and kept, so an edit costs the lines
// it changed and the writing of the result, not the whole input again.
#include "nesting.h"
#include "nestingrules.h"

#include <QList>
#include <QString>

#include <vector>

class NestingIndenter
{
public:
    explicit NestingIndenter(const QList<NestingRecord> &records);

    // IndentByNesting(text, records).
    QString Indent(const QString &text);

private:
    struct InputLine
    {
        qsizetype length = 0; // without its line break
        NestingRules::Line analysed;
    };

    // The result of the lines as they stand.
    QString written() const;

    NestingRules m_rules;
    QString m_input; // the last input in lower case, with the closing line break
    std::vector<InputLine> m_lines;
};
