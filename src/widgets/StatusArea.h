#pragma once

#include <QLabel>
#include <QWidget>

// Where a window shows how it is doing (the countdown). Screen readers take it for the window's status bar, so
// their read-status-bar command speaks its texts without leaving the focused control; it draws nothing itself.
class StatusArea : public QWidget {
    Q_OBJECT

public:
    explicit StatusArea(QWidget* parent);
};

// A text shown in a StatusArea. Qt offers a label's text to assistive technology only as its name; newer
// screen readers read a status bar's content as text (Orca 48 says just "status bar" for a plain label), so
// this label offers its text through the text interface as well.
class StatusText : public QLabel {
    Q_OBJECT

public:
    StatusText(const QString& text, QWidget* parent);
};
