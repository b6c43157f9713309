// The main window's side of the spoken cycle: Start and Stop, the interval field, and showing what the cycle
// says.
#include "Main.h"

#include "cycle/NextReminder.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Speaker.h"
#include "reminder_list/ReminderList.h"
#include "reminder_list/ReminderModel.h"
#include "store/ReminderStore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

int Main::rowCount() const {
    return NagModel->rowCount();
}

bool Main::isOn(int row) const {
    return NagModel->isOn(row);
}

QString Main::text(int row) const {
    return NagModel->text(row);
}

int Main::selectedRow() const {
    return m_list->selectedRow();
}

void Main::selectRow(int row) {
    m_list->selectRow(row);
}

bool Main::isCycleRunning() const {
    return m_cycle->isRunning();
}

void Main::pbStart_Action() {
    if (m_cycle->isRunning())
        m_cycle->stop();
    else
        startCycle();
    // A click presses the button by itself; a Start that was refused leaves it up again.
    pbStart->setChecked(m_cycle->isRunning());
}

void Main::startCycle() {
    const QDateTime pressed = Clock::now();
    switch (m_list->reloadForStart(selectedCategoryId().value_or(0))) {
    case ReminderList::StartCheck::NoReminders:
        MessageBox::information(this, tr("No reminders. Please add some."));
        return;
    case ReminderList::StartCheck::AllSwitchedOff:
        MessageBox::information(this,
                                tr("All of your reminders are switched off. Please turn on at least one of them."));
        return;
    case ReminderList::StartCheck::Ready:
        break;
    }
    // Another program holds the file: the run goes on with the list as shown, and the user knows why.
    if (const std::optional<Error>& problem = m_list->readProblem())
        //: %1 is the reason in the database's own words.
        MessageBox::information(this, tr("Couldn't read your reminders. Error: %1").arg(problem->reason));

    const int interval = cycle::intervalSeconds(tfSeconds->text());
    if (!(interval < 999)) {
        //: About the interval field: the number of seconds must be below 999.
        MessageBox::information(this, tr("Please enter a number < 999."));
        return;
    }
    // No interval (an empty field, 0, or what another program stored) would speak every moment.
    if (interval < 1) {
        //: About the interval field: the number of seconds must be above 0.
        MessageBox::information(this, tr("Please enter a number > 0."));
        return;
    }
    m_cycle->start(interval, pressed);
}

QString Main::startCaption(bool running) {
    if (running)
        //: The Start button's caption while the reminders are being spoken.
        return tr("Stop", "speaking");
    //: Button that starts speaking the switched-on reminders at the interval; the Hint quotes it by name, so keep
    //: both the same.
    return tr("Start", "speaking");
}

void Main::onCycleRunning(bool running) {
    pbStart->setText(startCaption(running));
    pbStart->setChecked(running);
    for (QWidget* w : {static_cast<QWidget*>(pbAdd), static_cast<QWidget*>(pbDelete), static_cast<QWidget*>(pmCategory),
                       static_cast<QWidget*>(NagList), static_cast<QWidget*>(tfSeconds)})
        w->setEnabled(!running);
    if (!running) {
        // Stopped means silent: the reminder being spoken ends, and none handed over before is spoken later.
        speech::speaker()->stop();
        emit statusChanged(QStringLiteral("Kestrelvane"));
    }
}

void Main::showCountdown(const QString& text) {
    lbCountdown->setText(text);
    lbCountdown->repaint();
    if (m_cycle->isRunning())
        emit statusChanged(text);
}

void Main::tfSeconds_TextChange(const QString& text) {
    if (!DoneLoading || !hasDatabase())
        return;
    // An empty field has no number to store; the stored interval keeps its value.
    if (text.isEmpty())
        return;
    const Result<void> stored = m_list->store().setInterval(cycle::intervalSeconds(text));
    if (stored) {
        m_intervalError.clear();
        return;
    }
    // The same message is said once, not at every keystroke.
    //: %1 is the reason in the database's own words.
    const QString message = tr("Couldn't save your change. Error: %1").arg(stored.error().reason);
    if (message == m_intervalError)
        return;
    m_intervalError = message;
    MessageBox::information(this, message);
}

void Main::speak(const QString& text) {
    Speaker* speaker = speech::speaker();
    connect(speaker, &Speaker::problem, this, &Main::showSpeechProblem, Qt::UniqueConnection);
    speaker->speak(text);
}

void Main::showSpeechProblem(const QString& cause) {
    //: %1 is one of the speech service's causes (a small first letter, no full stop). Speech is tried again by
    //: itself: the reminders go on being spoken once the service answers.
    MessageBox::information(this, tr("The reminders can't be spoken: %1. Speech will be tried again.").arg(cause));
}

void Main::stopCycleIfRunning() {
    if (m_cycle->isRunning())
        pbStart_Action();
}
