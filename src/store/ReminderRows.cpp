/*
 * Each row holds only an offset and length into one shared UTF-8 buffer. append and setText add
 * text at the buffer's end through store, while setText and erase count the bytes they leave
 * behind in m_unused. compact then rebuilds the buffer, and a QString or Reminder is built only on
 * request.
 */
#include "ReminderRows.h"

#include <algorithm>

void ReminderRows::squeeze() {
    m_rows.shrink_to_fit();
    m_texts.squeeze();
}

QByteArrayView ReminderRows::utf8Text(size_t row) const {
    const Row& r = m_rows[row];
    return QByteArrayView(m_texts).sliced(r.textAt, r.textSize);
}

QString ReminderRows::text(size_t row) const {
    return QString::fromUtf8(utf8Text(row));
}

// The old text stays in the buffer, only counted as unused, so other rows' offsets are unchanged
// until compact runs.
void ReminderRows::setText(size_t row, const QString& text) {
    m_unused += m_rows[row].textSize;
    const QByteArray utf8 = text.toUtf8();
    const quint32 at = store(utf8);
    m_rows[row].textAt = at;
    m_rows[row].textSize = static_cast<quint32>(utf8.size());
    // Texts edited over and over would leave the buffer mostly unused.
    if (m_unused > 4096 && m_unused > m_texts.size() / 2)
        compact();
}

// Only rows still in m_rows are copied, in row order, so erased and replaced texts drop out. For
// example, 10,000 bytes with 6,000 unused become 4,000.
void ReminderRows::compact() {
    QByteArray texts;
    texts.reserve(m_texts.size() - m_unused);
    for (Row& r : m_rows) {
        const auto at = static_cast<quint32>(texts.size());
        texts.append(QByteArrayView(m_texts).sliced(r.textAt, r.textSize));
        r.textAt = at;
    }
    m_texts = std::move(texts);
    m_unused = 0;
}

Reminder ReminderRows::at(size_t row) const {
    const Row& r = m_rows[row];
    return {r.id, text(row), r.on != 0, r.order};
}

void ReminderRows::append(const Reminder& reminder) {
    append(reminder.id, reminder.text.toUtf8(), reminder.on, reminder.order);
}

void ReminderRows::append(qint64 id, QByteArrayView utf8Text, bool on, qint64 order) {
    Row r;
    r.id = id;
    r.order = order;
    r.textAt = store(utf8Text);
    r.textSize = static_cast<quint32>(utf8Text.size());
    r.on = on;
    m_rows.push_back(r);
}

ReminderRows::iterator ReminderRows::erase(iterator row) {
    m_unused += row->textSize;
    return m_rows.erase(row);
}

// A linear search that gives the first row with that ID.
int ReminderRows::rowOf(qint64 id) const {
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [id](const Row& r) { return r.id == id; });
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

quint32 ReminderRows::store(QByteArrayView utf8Text) {
    const auto at = static_cast<quint32>(m_texts.size());
    m_texts.append(utf8Text);
    return at;
}
