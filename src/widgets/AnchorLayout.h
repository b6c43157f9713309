#pragma once

#include <QLayout>
#include <QRect>
#include <vector>

// Fixed pixel geometry with anchoring: each widget keeps its designed rectangle and the edges of its parent
// it is anchored to. Anchored left and right it stretches; anchored only right it moves with the right
// edge; anchored to neither it keeps its left position. Likewise vertically.
class AnchorLayout : public QLayout {
    Q_OBJECT

public:
    enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };
    Q_DECLARE_FLAGS(Edges, Edge)

    // designSize is the parent's size that the designed rectangles refer to; it is also the minimum size.
    explicit AnchorLayout(QSize designSize, QWidget* parent = nullptr);
    ~AnchorLayout() override;
    Q_DISABLE_COPY_MOVE(AnchorLayout)

    void addWidget(QWidget* widget, const QRect& designed, Edges edges);
    // Moves or grows a widget's designed rectangle by the given amounts.
    void adjust(QWidget* widget, int dLeft, int dTop, int dWidth, int dHeight);
    QRect designedRect(QWidget* widget) const;

    // The rectangle of a widget designed at `designed` for a parent of designSize, when the parent has size.
    static QRect anchoredRect(const QRect& designed, Edges edges, QSize designSize, QSize size);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        QRect designed;
        Edges edges;
    };
    Entry* find(QWidget* widget);

    QSize m_designSize;
    std::vector<Entry> m_entries;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AnchorLayout::Edges)
