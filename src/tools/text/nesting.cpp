#include "nesting.h"

#include "nestingindenter.h"

QString IndentByNesting(const QString &text, const QList<NestingRecord> &records)
{
    return NestingIndenter(records).Indent(text);
}
