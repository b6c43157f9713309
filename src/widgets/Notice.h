#pragma once

#include <QWidget>

// Tells a screen reader a short text without moving its place: a notification that appears for it and is
// never drawn. Qt 6.4 reports a changed name or description in a form that Orca cannot speak, and a table
// cell's switch in one that Orca does not take for a check box; a notification as it appears Orca speaks.
class Notice : public QWidget {
    Q_OBJECT

public:
    explicit Notice(QWidget* parent);

    void say(const QString& text);
};
