/*
 * Gives the status area the accessible role of a status bar, and each status text an accessible
 * interface of its own. That interface reports the label as static text and also answers the text
 * interface from the label's current text, so a screen reader can read it either by name or as
 * text. Both are installed per class when each widget is constructed.
 */
#include "StatusArea.h"

#include "AccessibleRole.h"

#include <QAccessibleWidget>

namespace {

// A read-only text of one line: no selection, no caret, the label's text for every part asked for.
class AccessibleStatusText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleStatusText(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The label's text stands in as the name only when no accessible name has been set, so a name
    // set explicitly still wins.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    // Offsets index the label's current text, and mid() clips a range that runs past the end, so
    // (0, characterCount()) gives the whole text.
    QString text(int startOffset, int endOffset) const override {
        return label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(label()->text().size()); }

    // There is never a selection: both offsets are 0 and the count is 0, and the setters below do
    // nothing.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run over the whole text that carries no attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

} // namespace

StatusArea::StatusArea(QWidget* parent) : QWidget(parent) {
    accessiblerole::install<StatusArea, QAccessible::StatusBar>();
}

StatusText::StatusText(const QString& text, QWidget* parent) : QLabel(text, parent) {
    accessiblerole::installInterface<StatusText, AccessibleStatusText>();
}
