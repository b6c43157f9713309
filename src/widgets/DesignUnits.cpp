#include "DesignUnits.h"

#include <cmath>
#include <QFontInfo>
#include <QWidget>

namespace {
constexpr double kDesignFontPixels = 12.0;
} // namespace

int design::pixels(const QWidget* widget, int designed) {
    const double scale = QFontInfo(widget->font()).pixelSize() / kDesignFontPixels;
    return static_cast<int>(std::lround(designed * scale));
}

QMargins design::margins(const QWidget* widget, const QMargins& designed) {
    return {pixels(widget, designed.left()), pixels(widget, designed.top()), pixels(widget, designed.right()),
            pixels(widget, designed.bottom())};
}
