// The colour grids on a screen with two device pixels to the logical pixel:
// cells keep their logical geometry and every line stays crisp.
#include "colorgrid.h"
#include "colortable.h"
#include "htmlcolorswindow.h"
#include "pixelcanvas.h"
#include "testmain.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

class HtmlColorsWindowScaledTest : public QObject
{
    Q_OBJECT

private slots:
    void everyDevicePixelTakesItsLogicalPixelsColour_data();
    void everyDevicePixelTakesItsLogicalPixelsColour();
    void picksByLogicalPosition();
};

void HtmlColorsWindowScaledTest::everyDevicePixelTakesItsLogicalPixelsColour_data()
{
    // The flag picks the grid: true is "pctColors" on tab 0 with ColorGrid::Named, false is
    // "pctSafe" on tab 1 with ColorGrid::Safe.
    QTest::addColumn<bool>("named");
    QTest::newRow("named") << true;
    QTest::newRow("safe") << false;
}

void HtmlColorsWindowScaledTest::everyDevicePixelTakesItsLogicalPixelsColour()
{
    QFETCH(bool, named);
    HtmlColorsWindow form;
    form.show();
    form.Activated();
    auto *picture = form.findChild<PixelCanvas *>(named ? u"pctColors"_s : u"pctSafe"_s);
    form.findChild<QTabWidget *>(u"tab"_s)->setCurrentIndex(named ? 0 : 1);
    // The doubled coordinates below hold only at a ratio of exactly 2, so anything else has to
    // stop the test here.
    QCOMPARE(picture->devicePixelRatioF(), 2.0);

    const ColorGrid::Shape s = named ? ColorGrid::Named : ColorGrid::Safe;
    const QSize area = picture->DrawingSize();
    const QSize cell = ColorGrid::CellSize(s, area);
    // The same logical cells as at one device pixel to the pixel.
    QCOMPARE(cell, named ? QSize(20, 20) : QSize(14, 19));

    const QImage image = picture->grab().toImage();
    QCOMPARE(image.devicePixelRatio(), 2.0);
    // contentsRect() counts logical pixels but the grabbed image is addressed in device pixels,
    // hence the factor 2.
    const QPoint origin = picture->contentsRect().topLeft() * 2;
    const QRgb background = picture->palette().color(QPalette::Button).rgb();

    // Takes logical coordinates inside the contents. In a 20 by 20 cell, offset 19 is the gap, 0
    // and 18 are the black edge and 1 to 17 the fill; the gap is tested first, so the edge lines
    // stop short of it.
    const auto expected = [&](int x, int y) -> QRgb {
        const int column = x / cell.width(), row = y / cell.height();
        if (column >= s.columns || row >= s.rows)
            return background;
        const int across = x % cell.width(), down = y % cell.height();
        if (across == cell.width() - 1 || down == cell.height() - 1)
            return background;
        if (across == 0 || down == 0 || across == cell.width() - 2 || down == cell.height() - 2)
            return qRgb(0, 0, 0);
        const int i = ColorGrid::IndexOf(s, column, row);
        const ColorTable::Components c =
            named ? ColorTable::Named(i).components : ColorTable::SafeColor(i);
        return qRgb(c.red, c.green, c.blue);
    };
    for (int y = 0; y < area.height() * 2; ++y)
        for (int x = 0; x < area.width() * 2; ++x) {
            // qRgb() values are fully opaque, so the alpha bits are forced on before comparing.
            const QRgb seen = image.pixel(origin + QPoint(x, y)) | 0xFF000000u;
            // Device pixels 2k and 2k+1 share logical pixel k: 36 and 37 both fall on edge 18, 38
            // already on gap 19. A smoothed line would mix two colours and fail.
            if (seen != expected(x / 2, y / 2))
                QFAIL(qPrintable(u"device pixel %1,%2 is %3"_s.arg(x).arg(y).arg(seen, 8, 16)));
        }
}

void HtmlColorsWindowScaledTest::picksByLogicalPosition()
{
    HtmlColorsWindow form;
    form.show();
    form.Activated();
    auto *picture = form.findChild<PixelCanvas *>(u"pctColors"_s);
    const QSize cell = ColorGrid::CellSize(ColorGrid::Named, picture->DrawingSize());
    // CellBox() counts from the drawing's corner, a mouse click from the widget's, so the contents
    // offset is added. Both are logical, without the factor 2.
    const QPoint red = ColorGrid::CellBox(cell, 8, 8).center() + picture->contentsRect().topLeft();
    QTest::mouseClick(picture, Qt::LeftButton, {}, red);
    QCOMPARE(form.findChild<QLineEdit *>(u"txtColorName"_s)->text(), u"Red"_s);
}

// Qt reads this variable while the application object is set up; set any later, the ratio would
// not change.
KESTRIX_TEST_MAIN_PREPARED(HtmlColorsWindowScaledTest, [](std::vector<char *> &) {
    qputenv("QT_SCALE_FACTOR", "2");
});

#include "tst_htmlcolorswindowscaled.moc"
