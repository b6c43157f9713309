#include "WindowGeometry.h"

QRect correctedGeometry(const StoredGeometry& stored, QSize minimum) {
    const int top = stored.top > 0 ? stored.top : 70;
    const int left = stored.left < 0 ? 50 : stored.left;
    const int height = stored.height < minimum.height() ? minimum.height() : stored.height;
    const int width = stored.width < minimum.width() ? minimum.width() : stored.width;
    return {left, top, width, height};
}

bool isStorableGeometry(const StoredGeometry& geometry) {
    return geometry.top > 0 && geometry.left > 0 && geometry.height > 0;
}
