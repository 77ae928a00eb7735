#pragma once
// Line breaks: the computations work on texts whose line break is CR LF;
// widgets use LF (and Qt's line and paragraph separators).
#include <QString>

namespace LineBreaks {

// Every line break of a widget's text (LF, CR, CR LF, U+2028, U+2029) as CR LF.
QString ToCrLf(const QString &widgetText);
// CR LF back to LF for a widget.
QString FromCrLf(const QString &text);

} // namespace LineBreaks
