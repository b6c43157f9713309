/*
 * Places each child widget from a rectangle designed for one fixed parent size, shifted or
 * stretched by how far the parent's actual size differs from it. addWidget and addItem append
 * entries holding a layout item, its designed rectangle and its anchored edges. setGeometry
 * recomputes every entry through anchoredRect on each resize. The layout deletes the items it
 * still holds when destroyed.
 */
#include "AnchorLayout.h"

#include <QWidgetItem>

AnchorLayout::AnchorLayout(QSize designSize, QWidget* parent) : QLayout(parent), m_designSize(designSize) {
    setContentsMargins(0, 0, 0, 0);
}

AnchorLayout::~AnchorLayout() {
    for (Entry& e : m_entries)
        delete e.item;
}

void AnchorLayout::addWidget(QWidget* widget, const QRect& designed, Edges edges) {
    addChildWidget(widget);
    m_entries.push_back({new QWidgetItem(widget), designed, edges});
    invalidate();
}

void AnchorLayout::adjust(QWidget* widget, int dLeft, int dTop, int dWidth, int dHeight) {
    if (Entry* e = find(widget)) {
        e->designed.translate(dLeft, dTop);
        e->designed.setSize(e->designed.size() + QSize(dWidth, dHeight));
        invalidate();
    }
}

QRect AnchorLayout::designedRect(QWidget* widget) const {
    for (const Entry& e : m_entries) {
        if (e.item->widget() == widget)
            return e.designed;
    }
    return {};
}

// Example: designed (10,20,100,30), design width 400 and parent width 500 give dw = 100.
// Left|Right widens it to 200, while Right alone moves it to x = 110. A smaller parent gives
// negative deltas.
QRect AnchorLayout::anchoredRect(const QRect& designed, Edges edges, QSize designSize, QSize size) {
    const int dw = size.width() - designSize.width();
    const int dh = size.height() - designSize.height();
    QRect r = designed;
    if (edges.testFlag(Right)) {
        if (edges.testFlag(Left))
            r.setWidth(r.width() + dw);
        else
            r.translate(dw, 0);
    }
    if (edges.testFlag(Bottom)) {
        if (edges.testFlag(Top))
            r.setHeight(r.height() + dh);
        else
            r.translate(0, dh);
    }
    return r;
}

void AnchorLayout::addItem(QLayoutItem* item) {
    // Items added through QLayout's own calls keep their current geometry as designed and stay
    // pinned top left.
    m_entries.push_back({item, item->geometry(), Left | Top});
}

QLayoutItem* AnchorLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? m_entries[static_cast<size_t>(index)].item : nullptr;
}

QLayoutItem* AnchorLayout::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = m_entries[static_cast<size_t>(index)].item;
    // The caller now owns the item, so the destructor no longer deletes it.
    m_entries.erase(m_entries.begin() + index);
    return item;
}

int AnchorLayout::count() const {
    return static_cast<int>(m_entries.size());
}

QSize AnchorLayout::sizeHint() const {
    return m_designSize;
}

QSize AnchorLayout::minimumSize() const {
    return m_designSize;
}

void AnchorLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    for (Entry& e : m_entries)
        e.item->setGeometry(anchoredRect(e.designed, e.edges, m_designSize, rect.size()).translated(rect.topLeft()));
}

AnchorLayout::Entry* AnchorLayout::find(QWidget* widget) {
    for (Entry& e : m_entries) {
        if (e.item->widget() == widget)
            return &e;
    }
    return nullptr;
}
