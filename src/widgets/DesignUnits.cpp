/*
 * Converts lengths and font sizes designed at a 12-pixel design font into a widget's own font.
 * scale() is the ratio of the widget's font height in pixels to 12; pixels() and margins()
 * multiply by it and round. font() turns a point size into pixels at 96 dpi and then scales it.
 * fitCaptions() sets a button's minimum width from its widest caption.
 */
#include "DesignUnits.h"

#include <algorithm>
#include <cmath>
#include <QFontInfo>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

namespace {
constexpr double kDesignFontPixels = 12.0;

double scale(const QWidget* widget) {
    return QFontInfo(widget->font()).pixelSize() / kDesignFontPixels;
}
} // namespace

int design::pixels(const QWidget* widget, int designed) {
    return static_cast<int>(std::lround(designed * scale(widget)));
}

QFont design::font(const QWidget* widget, const QString& family, int designedPointSize) {
    // Pixels, as the design font is measured: a point size would be scaled by the screen's dpi a second time.
    QFont font(family);
    // Example: 10 points at a 16-pixel widget font is 10 × 96 / 72 = 13.33, × 16 / 12 = 17.8,
    // rounded to 18 pixels; the max keeps a size of 0 from giving a pixel size of 0.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(designedPointSize * 96.0 / 72.0 * scale(widget)))));
    return font;
}

QMargins design::margins(const QWidget* widget, const QMargins& designed) {
    return {pixels(widget, designed.left()), pixels(widget, designed.top()), pixels(widget, designed.right()),
            pixels(widget, designed.bottom())};
}

void design::fitCaptions(QPushButton* button, const QStringList& captions) {
    int widest = 0;
    for (const QString& caption : captions)
        widest = std::max(widest, button->fontMetrics().horizontalAdvance(caption));
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    button->setMinimumWidth(std::max(button->sizeHint().width(), widest + 2 * margin));
}
