#pragma once

#include <QObject>

// Whether the program must keep quiet now: nobody is there to hear (the screen is locked) or the user asked
// the desktop not to be disturbed. The spoken cycle asks it at each reminder that falls due.
class Quiet : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    virtual bool isQuiet() const = 0;

signals:
    void quietChanged(bool quiet);
};

namespace quiet {
// The one the program asks: the desktop's (DesktopQuiet on the session bus), created at the first call, unless
// a test set another.
Quiet& current();
// Test seam: the program asks this one until it is set to null (the desktop's again). Not owned.
void set(Quiet* source);
} // namespace quiet
