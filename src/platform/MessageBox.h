#pragma once

#include <functional>
#include <memory>
#include <QString>
#include <QStringList>

class QMessageBox;
class QWidget;

// Every message and Yes/No question of the program goes through here, so that tests can answer them
// without a box appearing and can read what would have been shown. Texts are shown as plain text: they carry
// names, reminders and file names, which must never be taken for markup (a live link, an image).
class MessageBox {
public:
    enum Answer { Yes, No };

    // A modal information box with an OK button.
    static void information(QWidget* parent, const QString& text);
    // A modal question box with Yes and No, Yes being the default button.
    static Answer question(QWidget* parent, const QString& text);
    // The box question() shows, made but not shown, so that a test can see it in the desktop's language.
    static std::unique_ptr<QMessageBox> makeQuestion(QWidget* parent, const QString& text);

    // Test seam: while scripted, no box appears; a question takes the next scripted answer. A question
    // that nobody scripted is answered No and reported to the handler, which a test suite makes a failure.
    // Every text is recorded in order.
    static void setScripted(bool scripted);
    // whileOpen runs as if during the box's own event loop, before the answer is given.
    static void setNextAnswer(Answer answer, std::function<void()> whileOpen = {});
    static void setUnscriptedQuestionHandler(std::function<void(const QString& question)> handler);
    static QStringList shown();
    static void clearShown();

private:
    static void record(const QString& text);
};
