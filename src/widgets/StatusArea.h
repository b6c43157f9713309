#pragma once

#include <QWidget>

// Where a window shows how it is doing (the countdown). Screen readers take it for the window's status bar, so
// their read-status-bar command speaks its texts without leaving the focused control; it draws nothing itself.
class StatusArea : public QWidget {
    Q_OBJECT

public:
    explicit StatusArea(QWidget* parent);
};
