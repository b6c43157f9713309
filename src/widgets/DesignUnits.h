#pragma once

#include <QFont>
#include <QMargins>
#include <QString>
#include <QStringList>

class QPushButton;
class QWidget;

// The windows' margins and gaps are designed in pixels at the design font: 9 points at 96 dpi, 12 pixels
// high. Where the desktop's font is larger or smaller (a larger font setting, a high-dpi screen), they grow or
// shrink with it, so the space around the text keeps its proportion to the text.
namespace design {

// A designed length for a widget, in its font.
int pixels(const QWidget* widget, int designed);
QMargins margins(const QWidget* widget, const QMargins& designed);
// A font of a designed point size for a widget: as much larger or smaller as the widget's font is than the design
// font, so that a window designed with several sizes of text keeps their proportions at every font setting.
QFont font(const QWidget* widget, const QString& family, int designedPointSize);
// Makes a button at least as wide as the widest of its captions with the style's margin on either side, so that a
// longer word (another language, a larger font) keeps clear of its frame and a button whose caption changes does
// not grow.
void fitCaptions(QPushButton* button, const QStringList& captions);

} // namespace design
