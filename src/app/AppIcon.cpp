/*
 * Supplies the program's icon, taken from the icon theme or else painted, and names the
 * application for the desktop.
 */
#include "AppIcon.h"

#include <QApplication>

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {
QIcon drawnIcon() {
    const QPalette palette = QGuiApplication::palette();
    QIcon icon;
    // One pixmap per common icon size, so QIcon can pick the nearest one instead of scaling a
    // single image.
    for (int size : {16, 22, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(palette.color(QPalette::Highlight));
        p.setPen(Qt::NoPen);
        // The half-pixel inset keeps the antialiased rim inside the pixmap: at 16, the disc spans
        // 0.5 to 15.5.
        p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
        QFont font = p.font();
        font.setBold(true);
        // The letter is about five eighths of the disc, for example 10 pixels at 16 and 30 at 48.
        font.setPixelSize(size * 5 / 8);
        p.setFont(font);
        p.setPen(palette.color(QPalette::HighlightedText));
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("K"));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
} // namespace

QIcon appIcon() {
    // The fallback is painted on every call, even when the theme supplies the icon.
    return QIcon::fromTheme(QStringLiteral(KESTRELVANE_APP_ID), drawnIcon());
}

void setProgramIdentity() {
    QApplication::setApplicationName(QStringLiteral("Kestrelvane"));
    QApplication::setApplicationVersion(QStringLiteral(KESTRELVANE_VERSION));
    // Ties the windows to the installed desktop entry of the same name.
    QApplication::setDesktopFileName(QStringLiteral(KESTRELVANE_APP_ID));
}
