/*
 * Sends information boxes and Yes/No questions either to plain-text Qt message boxes over the
 * given or active window, or, while scripted, to a queue of answers kept in file-local state.
 * Scripted calls record each text in order. A question takes the front answer, runs its whileOpen
 * callback and returns it. When the queue is empty, it answers No and passes the text to the
 * unscripted-question handler.
 */
#include "MessageBox.h"

#include <deque>
#include <QApplication>
#include <QMessageBox>

namespace {
bool scripted = false;
struct Scripted {
    MessageBox::Answer answer;
    std::function<void()> whileOpen;
};
std::deque<Scripted> nextAnswers;
QStringList shownTexts;
std::function<void(const QString&)> unscriptedQuestion;

// A box asked for without a window opens over the active one, as a transient window of it, rather than
// wherever the window system puts a window of its own.
QWidget* owner(QWidget* parent) {
    return parent ? parent : QApplication::activeWindow();
}
} // namespace

void MessageBox::information(QWidget* parent, const QString& text) {
    record(text);
    if (scripted)
        return;
    QMessageBox box(QMessageBox::Information, QString(), text, QMessageBox::Ok, owner(parent));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

MessageBox::Answer MessageBox::question(QWidget* parent, const QString& text) {
    record(text);
    if (scripted) {
        if (nextAnswers.empty()) {
            if (unscriptedQuestion)
                unscriptedQuestion(text);
            return No;
        }
        // Copied and popped before whileOpen runs, so a callback that scripts more answers or asks
        // another question finds the queue already advanced.
        const Scripted next = nextAnswers.front();
        nextAnswers.pop_front();
        if (next.whileOpen)
            next.whileOpen();
        return next.answer;
    }
    // Any result but the Yes button, such as closing the box, counts as No.
    return makeQuestion(parent, text)->exec() == QMessageBox::Yes ? Yes : No;
}

std::unique_ptr<QMessageBox> MessageBox::makeQuestion(QWidget* parent, const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No,
                                             owner(parent));
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Yes);
    return box;
}

void MessageBox::setScripted(bool on) {
    scripted = on;
    nextAnswers.clear();
}

void MessageBox::setUnscriptedQuestionHandler(std::function<void(const QString&)> handler) {
    unscriptedQuestion = std::move(handler);
}

void MessageBox::setNextAnswer(Answer answer, std::function<void()> whileOpen) {
    nextAnswers.push_back({answer, std::move(whileOpen)});
}

QStringList MessageBox::shown() {
    return shownTexts;
}

void MessageBox::clearShown() {
    shownTexts.clear();
    // Also drops answers not yet used, so leftovers never answer a later question.
    nextAnswers.clear();
}

void MessageBox::record(const QString& text) {
    if (scripted)
        shownTexts.append(text);
}
