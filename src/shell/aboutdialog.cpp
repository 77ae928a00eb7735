/*
 * Builds a fixed-size modal dialog from labels and a button placed by hand in twips, then centres
 * it on the primary screen. The constructor does all the layout once; paintEvent adds only the
 * separators, whose heights must match the gaps left between the labels. Both convert through
 * Twips, so the parts scale together with the logical DPI.
 */
#include "aboutdialog.h"

#include "icons.h"
#include "twips.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

QString AboutDialog::VersionLine()
{
    // Each arg() fills the lowest-numbered marker left, so the calls must stay in the order major,
    // minor, patch, while a translation may move the markers about.
    return tr("version %1.%2.%3")
        .arg(KESTRIX_VERSION_MAJOR)
        .arg(KESTRIX_VERSION_MINOR)
        .arg(KESTRIX_VERSION_PATCH);
}

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(tr("About Kestrix"));
    setWindowIcon(Icons::Get(QStringLiteral("kestrix")));
    setModal(true);
    // At 96 DPI this is 370 x 197 pixels (369.6 and 196.8 rounded).
    setFixedSize(Twips::ToPxX(5544, this), Twips::ToPxY(2952, this));

    QFont titleFont(QStringLiteral("Times New Roman"));
    titleFont.setStyleHint(QFont::Serif);
    titleFont.setPointSizeF(22.2);
    titleFont.setBold(true);

    // The dark copy is created first so the green one is drawn over it.
    auto *shadow = new QLabel(QStringLiteral("Kestrix"), this);
    shadow->setObjectName(QStringLiteral("Label1"));
    shadow->setFont(titleFont);
    shadow->setStyleSheet(QStringLiteral("color: rgb(0, 64, 0); background: transparent;"));
    // Lies 12 twips right of and below the title; at 96 DPI the left edges round to 125 and 124, a
    // shadow one pixel wide.
    Twips::Place(shadow, 1872, 72, 3000, 528);

    auto *title = new QLabel(QStringLiteral("Kestrix"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0); background: transparent;"));
    Twips::Place(title, 1860, 60, 3000, 528);

    auto *wrench = new QLabel(this);
    wrench->setObjectName(QStringLiteral("imgWrench"));
    wrench->setFrameShape(QFrame::Box);
    wrench->setLineWidth(1);
    // Must come before the pixmap is made, which takes its size from the label's width: 432 twips,
    // or 29 pixels at 96 DPI.
    Twips::Place(wrench, 4980, 120, 432, 432);
    wrench->setPixmap(Icons::Pixmap(QStringLiteral("kestrix"), wrench->width(), devicePixelRatioF()));
    wrench->setScaledContents(true);

    // What Kestrix is, in the band between the two separators.
    auto *about = new QLabel(tr("Small everyday tools for writing, calculating and programming"), this);
    about->setObjectName(QStringLiteral("lblDescription"));
    about->setAlignment(Qt::AlignCenter);
    about->setWordWrap(true);
    // Covers 840 to 2100 twips, clear of the separators that paintEvent draws from 720 and 2220.
    Twips::Place(about, 120, 840, 5304, 1260);

    auto *version = new QLabel(this);
    version->setObjectName(QStringLiteral("lblVersion"));
    Twips::Place(version, 120, 2520, 2712, 252);
    version->setText(VersionLine());
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    Twips::Place(close, 4260, 2460, 1152, 372);
    // As the default button, it also answers Enter.
    close->setDefault(true);
    close->setAutoDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    close->setFocus();

    // The available area leaves out task bars and the like; with no screen the dialog keeps its
    // position.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void AboutDialog::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Two etched separators: a shadow line with a highlight line just below.
    QPainter p(this);
    const int right = Twips::ToPxX(5520, this);
    auto etch = [&](double shadowTop, double lightTop) {
        const int y1 = Twips::ToPxY(shadowTop, this);
        int y2 = Twips::ToPxY(lightTop, this);
        // Rounding can put both lines on one pixel row, where the light one would hide the dark:
        // at 60 DPI 2220 and 2232 twips both give 93, so the light line moves to 94.
        if (y2 == y1)
            y2 = y1 + 1;
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, y1, right, y1);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(0, y2, right, y2);
    };
    etch(720, 735);
    etch(2220, 2232);
}
