#pragma once
// The program's pictures, drawn from its own SVG resources. Rendering them here
// keeps start-up from loading every image-format plugin just to read them.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Icons {

// ":/icons/<name>.svg" as an icon with the usual small sizes; cached.
QIcon Get(const QString &name);

// One rendering at a size in device-independent pixels.
QPixmap Pixmap(const QString &name, int size, qreal devicePixelRatio = 1.0);

} // namespace Icons
