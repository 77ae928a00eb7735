/*
 * Converts between twips and pixels, with the horizontal and vertical DPI kept apart. The geometry
 * helpers below build on these conversions and use the child itself to find the screen. Since
 * pixels are whole numbers, a value read back can differ from the one set.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {
double dpiX(const QWidget *w)
{
    // Without a widget the primary screen counts; with no screen, or a DPI that is not positive,
    // 96 keeps the divisions valid.
    const QScreen *s = w ? w->screen() : QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
double dpiY(const QWidget *w)
{
    const QScreen *s = w ? w->screen() : QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
} // namespace

namespace Twips {

double PerPixelX(const QWidget *w) { return 1440.0 / dpiX(w); }
double PerPixelY(const QWidget *w) { return 1440.0 / dpiY(w); }

// Rounds to the nearest pixel: at 96 DPI 100 twips are 6.67, so 7 pixels, which FromPxX turns into
// 105 twips.
int ToPxX(double twips, const QWidget *w) { return int(std::lround(twips / PerPixelX(w))); }
int ToPxY(double twips, const QWidget *w) { return int(std::lround(twips / PerPixelY(w))); }
double FromPxX(int px, const QWidget *w) { return px * PerPixelX(w); }
double FromPxY(int px, const QWidget *w) { return px * PerPixelY(w); }

void Place(QWidget *child, double left, double top, double width, double height)
{
    // A negative size becomes 0 here, whereas SetWidth and SetHeight ignore it.
    child->setGeometry(ToPxX(left, child), ToPxY(top, child),
                       ToPxX(std::max(0.0, width), child), ToPxY(std::max(0.0, height), child));
}

void SetLeft(QWidget *child, double left) { child->move(ToPxX(left, child), child->y()); }
void SetTop(QWidget *child, double top) { child->move(child->x(), ToPxY(top, child)); }

void SetWidth(QWidget *child, double width)
{
    if (width < 0)
        return;
    child->resize(ToPxX(width, child), child->height());
}

void SetHeight(QWidget *child, double height)
{
    if (height < 0)
        return;
    child->resize(child->width(), ToPxY(height, child));
}

double Left(const QWidget *child) { return FromPxX(child->x(), child); }
double Top(const QWidget *child) { return FromPxY(child->y(), child); }
double Width(const QWidget *child) { return FromPxX(child->width(), child); }
double Height(const QWidget *child) { return FromPxY(child->height(), child); }

} // namespace Twips
