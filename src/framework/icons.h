#pragma once
// The program's pictures, drawn from its own SVG resources. Rendering them here
// keeps start-up from loading every image-format plugin just to read them.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Icons {

// ":/icons/<name>.svg" as an icon, drawn at each size the first time that
// size is shown; cached.
QIcon Get(const QString &name);

// One rendering at a size in device-independent pixels.
QPixmap Pixmap(const QString &name, int size, qreal devicePixelRatio = 1.0);

// One rendering at a size in device pixels.
QPixmap Render(const QString &name, const QSize &pixels);

} // namespace Icons
