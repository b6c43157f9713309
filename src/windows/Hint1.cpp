#include "Hint1.h"

#include "widgets/DesignUnits.h"

#include <algorithm>
#include <QLabel>
#include <QVBoxLayout>

Hint1::Hint1(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Hint"));
    //: Two paragraphs; quote the Start and Add buttons exactly as they are translated.
    Label1 = new QLabel(tr("Make sure your volume is turned up, and then click the \"Start\" button to see how the "
                           "program works.\n\nType over the existing reminders with your own, or click the \"Add\" "
                           "button to create another reminder."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(design::margins(this, {20, 14, 20, 0}));
    layout->addWidget(Label1);

    // The designed size, or as much more as the text needs in the desktop's font: lines about as long as
    // designed, and every line of both paragraphs shown.
    const QFontMetrics metrics = Label1->fontMetrics();
    const QMargins margins = layout->contentsMargins();
    const int width = std::max(kDesignSize.width() - 40, metrics.averageCharWidth() * 36);
    const int height = std::max(kDesignSize.height() - 14, Label1->heightForWidth(width));
    setFixedSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void Hint1::Event_Open() {
    setFixedSize(width(), height() + kOpenedTaller);
}
