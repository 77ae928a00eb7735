// Renders an SVG picture as square PNG files of the given sizes:
//   kx_rendericon PICTURE.svg OUTPUT_FOLDER NAME SIZE...
// writes OUTPUT_FOLDER/<SIZE>x<SIZE>/apps/NAME.png, as icon themes lay them out.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Exit code 2 stands for wrong arguments, 1 for a file or folder that fails.
    if (argc < 5) {
        std::fputs("usage: kx_rendericon PICTURE.svg OUTPUT_FOLDER NAME SIZE...\n", stderr);
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "kx_rendericon: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        // Each size is checked only when its turn comes, so PNG files of earlier sizes stay on
        // disk when a later one is refused.
        if (!ok || size <= 0 || size > 1024) {
            std::fprintf(stderr, "kx_rendericon: bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the picture need not cover all of them.
        image.fill(Qt::transparent);
        {
            // The block ends the painter before the image is saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // Without a target rectangle the picture is stretched over the whole square, whatever
            // its own proportions.
            renderer.render(&painter);
        }
        // One arg call replaces both %1 marks: 48 gives "48x48/apps".
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        // mkpath also succeeds when the folder already exists.
        if (!out.mkpath(folder)) {
            std::fprintf(stderr, "kx_rendericon: cannot create %s\n", qPrintable(out.filePath(folder)));
            return 1;
        }
        const QString file = out.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "kx_rendericon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
