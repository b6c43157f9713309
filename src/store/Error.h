#pragma once

#include <optional>
#include <QCoreApplication>
#include <QString>
#include <utility>
#include <variant>

// Why a call failed: what went wrong, for the caller to act on, and the reason in words for the user. Every layer
// from the store up reports a failure this way, so that nothing is ever recognised by its words.
struct Error {
    enum class Kind {
        Refused,      // the database refused a statement; the reason is its own words
        ReminderGone, // the reminder was removed meanwhile (by another program)
        CategoryGone, // the category was removed meanwhile: the categories shown are out of date
        Detached,     // the database file was removed or replaced since it was opened: no write reaches it
        NotOpen,      // the database file could not be opened
        File,         // a file or the system stood in the way: what lies at a path, its content, the system's words
    };

    Kind kind;
    QString reason;

    // In the user's language, so made when the failure is, never before a catalogue is installed.
    static Error reminderGone() {
        //: Why a change was not stored: another program removed the reminder meanwhile. Follows "Error:"; a small
        //: first letter, no full stop.
        return {Kind::ReminderGone, QCoreApplication::translate("Error", "the reminder no longer exists")};
    }
    static Error categoryGone() {
        //: Why a change was not stored: another program removed the category meanwhile. Follows "Error:"; a small
        //: first letter, no full stop.
        return {Kind::CategoryGone, QCoreApplication::translate("Error", "the category no longer exists")};
    }
};

// A value, or the Error that kept it from being made. A failed call can then not be mistaken for a result, and
// [[nodiscard]] keeps a failure from being passed over by accident.
template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : m_content(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_content(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return m_content.index() == 0; }

    T& operator*() & { return std::get<0>(m_content); }
    const T& operator*() const& { return std::get<0>(m_content); }
    T&& operator*() && { return std::get<0>(std::move(m_content)); }
    T* operator->() { return &std::get<0>(m_content); }
    const T* operator->() const { return &std::get<0>(m_content); }

    // The value, or fallback when the call failed.
    T valueOr(T fallback) const& { return *this ? **this : std::move(fallback); }
    T valueOr(T fallback) && { return *this ? std::move(**this) : std::move(fallback); }

    // Only for a failed call.
    const Error& error() const { return std::get<1>(m_content); }

private:
    std::variant<T, Error> m_content;
};

// Success without a value, or the Error.
template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}

    explicit operator bool() const { return !m_error; }
    // Only for a failed call.
    const Error& error() const { return *m_error; }

private:
    std::optional<Error> m_error;
};
