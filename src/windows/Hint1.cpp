#include "Hint1.h"

#include "widgets/AnchorLayout.h"
#include "widgets/DialogLikeWindow.h"
#include "widgets/WindowRegistry.h"

#include <QLabel>
#include <QWindow>

const QString Hint1::kText =
    QStringLiteral("Make sure your volume is turned up, and then click the \"Start\" button to see how the program "
                   "works.\n\nType over the existing reminders with your own, or click the \"Add\" button to create "
                   "another reminder.");

Hint1::Hint1(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    dialoglike::makeDialogLike(this);
    setWindowTitle(QStringLiteral("Hint"));
    auto* layout = new AnchorLayout(kDesignSize, this);
    Label1 = new QLabel(kText, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    using Edge = AnchorLayout::Edge;
    layout->addWidget(Label1, {20, 14, 227, 120}, Edge::Left | Edge::Top | Edge::Right | Edge::Bottom);
    setFixedSize(kDesignSize);
}

void Hint1::Event_Open() {
    setFixedSize(width(), height() + 10);
    centerOnScreen(this);
}

Hint1* Hint1::showAbove(QWidget* window) {
    return showPreparedWindow<Hint1>([window](Hint1* hint) {
        // A transient child of the main window floats above it without floating above every other program.
        if (!window)
            return;
        window->winId();
        hint->winId();
        hint->windowHandle()->setTransientParent(window->windowHandle());
    });
}
