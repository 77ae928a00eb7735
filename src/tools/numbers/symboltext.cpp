/*
 * Swaps each p or P for pi one for one, keeping the text's length.
 */
#include "symboltext.h"

namespace SymbolText {

QString Shown(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c == u'p' || c == u'P')
            c = QChar(Pi);
    return out;
}

} // namespace SymbolText
