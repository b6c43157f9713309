#pragma once

#include "Reminder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// A category's reminders in list order, held compactly so that a list of 100,000 costs little more than its texts:
// a small fixed row per reminder, and every text once, one after another in one buffer in the database's own
// encoding (UTF-8), turned into a QString only when it is shown or spoken. A changed text is added at the end of
// the buffer; the buffer is packed again once more of it is unused than used.
class ReminderRows {
public:
    struct Row {
        qint64 id = 0;
        qint64 order = 0;   // as in Reminder
        quint32 textAt = 0; // where its text begins in the buffer
        quint32 textSize : 31 = 0;
        quint32 on : 1 = 0;
    };
    using iterator = std::vector<Row>::iterator;
    using const_iterator = std::vector<Row>::const_iterator;

    int size() const { return static_cast<int>(m_rows.size()); }
    bool empty() const { return m_rows.empty(); }
    void reserve(size_t rows) { m_rows.reserve(rows); }
    // Gives back what the buffers hold beyond their contents, once a whole list has been read.
    void squeeze();

    const Row& operator[](size_t row) const { return m_rows[row]; }
    Row& operator[](size_t row) { return m_rows[row]; }
    iterator begin() { return m_rows.begin(); }
    iterator end() { return m_rows.end(); }
    const_iterator begin() const { return m_rows.begin(); }
    const_iterator end() const { return m_rows.end(); }

    QString text(size_t row) const;
    QByteArrayView utf8Text(size_t row) const;
    void setText(size_t row, const QString& text);
    Reminder at(size_t row) const;

    void append(const Reminder& reminder);
    void append(qint64 id, QByteArrayView utf8Text, bool on, qint64 order);
    iterator erase(iterator row);
    // The row of the reminder with this ID, or -1.
    int rowOf(qint64 id) const;

private:
    quint32 store(QByteArrayView utf8Text);
    void compact();

    std::vector<Row> m_rows;
    QByteArray m_texts;
    qsizetype m_unused = 0; // bytes of the buffer that no row's text uses any more
};
