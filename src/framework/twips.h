#pragma once
// Design places and sizes are kept in twips (1/1440 inch); these convert them
// with the screen's logical DPI (15 twips per pixel at 96 DPI).
#include <QRect>
class QWidget;

namespace Twips {

double PerPixelX(const QWidget *w = nullptr);
double PerPixelY(const QWidget *w = nullptr);

int ToPxX(double twips, const QWidget *w = nullptr);
int ToPxY(double twips, const QWidget *w = nullptr);
double FromPxX(int px, const QWidget *w = nullptr);
double FromPxY(int px, const QWidget *w = nullptr);

// Places a child at left, top, width x height given in twips.
void Place(QWidget *child, double left, double top, double width, double height);

// Sets only the parts that are >= 0; a negative width or height leaves that
// dimension as it was, so one impossible step of a resize rule is skipped.
void SetLeft(QWidget *child, double left);
void SetTop(QWidget *child, double top);
void SetWidth(QWidget *child, double width);
void SetHeight(QWidget *child, double height);

// Current geometry of a child in twips.
double Left(const QWidget *child);
double Top(const QWidget *child);
double Width(const QWidget *child);
double Height(const QWidget *child);

} // namespace Twips
