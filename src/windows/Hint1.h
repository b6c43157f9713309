#pragma once

#include <QWidget>

class QLabel;

// The small floating window that tells a new user how to begin; shown when this run created the database.
class Hint1 : public QWidget {
    Q_OBJECT

public:
    explicit Hint1(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Hint1)

    static constexpr QSize kDesignSize{267, 134};
    static const QString kText;

    void Event_Open();

    // Shows the hint (or brings the open one forward), floating above the given window.
    static Hint1* showAbove(QWidget* window);

private:
    QLabel* Label1;
};
