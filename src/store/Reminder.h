#pragma once

#include <QString>

// One reminder as stored: a row of table Nag without the columns nobody reads.
struct Reminder {
    qint64 id = 0;   // the record's ID; 0 when blank
    QString text;    // the reminder text as typed
    bool on = false; // whether it is spoken
    qint64 order{};  // TheOrder: its position in its category, from 0 (NULL reads as 0)
};
