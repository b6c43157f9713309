#pragma once

#include <QDialog>

class QLabel;

// The small floating window that tells a new user how to begin; shown when this run created the database.
class Hint1 : public QDialog {
    Q_OBJECT

public:
    explicit Hint1(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Hint1)

    // The window as designed at the design font; it opens kOpenedTaller pixels taller, which leaves a line's
    // breath below the second paragraph.
    static constexpr QSize kDesignSize{267, 134};
    static constexpr int kOpenedTaller = 10;

    // Opens kOpenedTaller pixels taller than made.
    void Event_Open();

private:
    QLabel* Label1;
};
