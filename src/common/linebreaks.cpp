#include "linebreaks.h"

namespace LineBreaks {

QString ToCrLf(const QString &widgetText)
{
    QString out;
    out.reserve(widgetText.size() + widgetText.size() / 16);
    const QChar *const end = widgetText.constEnd();
    const QChar *run = widgetText.constBegin();
    for (const QChar *p = run; p != end; ++p) {
        const char16_t c = p->unicode();
        if (c > u'\r' && c != QChar::LineSeparator && c != QChar::ParagraphSeparator)
            continue;
        if (c != u'\r' && c != u'\n' && c != QChar::LineSeparator
            && c != QChar::ParagraphSeparator)
            continue;
        out.append(run, p - run);
        out += QLatin1String("\r\n");
        if (c == u'\r' && p + 1 != end && p[1] == u'\n')
            ++p;
        run = p + 1;
    }
    out.append(run, end - run);
    return out;
}

QString FromCrLf(const QString &text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

} // namespace LineBreaks
