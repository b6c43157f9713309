// The main window's side of the spoken cycle: Start and Stop, the two timers and the interval field.
#include "main_window/Main.h"

#include "app/App.h"
#include "cycle/NextReminder.h"
#include "main_window/ReminderModel.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Speaker.h"
#include "store/Connection.h"

#include <algorithm>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

// row must be a valid index into NagModel.
bool Main::isRowOn(int row) const {
    return NagModel->at(row).on;
}

// The button's caption is the cycle's state: "Start" while stopped, "Stop" while running.
// stopCycleIfRunning reads it the same way.
void Main::pbStart_Action() {
    if (pbStart->text() == QLatin1String("Start"))
        startCycle();
    else
        stopCycle();
}

void Main::startCycle() {
    // The time is taken before the reload and the first speech, so the first deadline counts from
    // the press itself.
    const QDateTime pressed = Clock::now();
    const int rows = NagModel->rowCount();
    if (rows == 0) {
        MessageBox::information(this, QStringLiteral("No reminders. Please add some."));
        return;
    }
    const std::vector<Reminder>& shown = NagModel->reminders();
    if (std::none_of(shown.begin(), shown.end(), [](const Reminder& r) { return r.on; })) {
        MessageBox::information(this, QStringLiteral("All of your reminders are switched off. Please turn on at "
                                                     "least one of them."));
        return;
    }

    // Speak what is stored, not what the list happens to show.
    const int remembered = selectedRow();
    // Reselection goes by row position, so after the reload the same place in the list stays
    // selected.
    LoadReminders(selectedCategoryId());
    selectRow(remembered);

    const int interval = cycle::intervalSeconds(tfSeconds->text());
    // 999 and above are refused, as is an overlong positive number, which intervalSeconds turns
    // into the int maximum. Zero, negatives and text that is no number pass here and are raised to
    // one second below.
    if (!(interval < 999)) {
        MessageBox::information(this, QStringLiteral("Please enter a number < 999."));
        return;
    }

    pbStart->setText(QStringLiteral("Stop"));
    setListControlsEnabled(false);

    // Where no row is selected or the selected one is switched off, the cycle first moves to the
    // next row that is on.
    const int selected = selectedRow();
    if (selected < 0 || !isRowOn(selected))
        GoToNextReminder();
    SpeakNext();

    // The interval is at least 1 second, and at most 998 × 1000 ms, which fits an int.
    const int seconds = cycle::guardedSeconds(interval);
    NagTimer->setInterval(seconds * 1000);
    NagTimer->setSingleShot(false);
    NagTimer->start();
    Deadline = pressed.addSecs(seconds);
    tCountdown->setSingleShot(false);
    tCountdown->start();
}

void Main::stopCycle() {
    pbStart->setText(QStringLiteral("Start"));
    NagTimer->stop();
    tCountdown->stop();
    lbCountdown->setText(QStringLiteral("Next reminder in 0 seconds."));
    setListControlsEnabled(true);
    if (App* app = App::instance())
        app->showStatus(QStringLiteral("Kestrelvane"));
}

void Main::setListControlsEnabled(bool enabled) {
    for (QWidget* w : {static_cast<QWidget*>(pbAdd), static_cast<QWidget*>(pbDelete), static_cast<QWidget*>(pmCategory),
                       static_cast<QWidget*>(NagList), static_cast<QWidget*>(tfSeconds)})
        w->setEnabled(enabled);
}

void Main::NagTimer_Action() {
    // The deadline restarts from each tick. For example, a tick at 12:00:00 with "30" in the field
    // sets it to 12:00:30.
    Deadline = Clock::now().addSecs(cycle::guardedSeconds(cycle::intervalSeconds(tfSeconds->text())));
    // The tick steps past the current row, wrapping from the last row to 0, then skips rows that
    // are off. For example, with 3 rows, row 2 selected and row 0 off, it lands on row 1.
    selectRow(cycle::tickTarget(NagModel->rowCount(), selectedRow(), [this](int row) { return isRowOn(row); }));
    SpeakNext();
}

void Main::tCountdown_Action() {
    lbCountdown->setText(cycle::countdownText(Deadline, Clock::now()));
    lbCountdown->repaint();
    if (App* app = App::instance())
        app->showStatus(lbCountdown->text());
}

// Nothing is written until loading is done and a database is open, so filling the field at load
// time stores nothing.
void Main::tfSeconds_TextChange(const QString& text) {
    if (!DoneLoading || !hasDatabase())
        return;
    // An empty field has no number to store; the stored interval keeps its value.
    if (text.isEmpty())
        return;
    // Text that is no number stores 0: "abc" gives Seconds=0.
    db->exec(QStringLiteral("Update Settings Set Seconds=?"), {cycle::intervalSeconds(text)});
}

void Main::GoToNextReminder() {
    selectRow(cycle::goToNextReminder(NagModel->rowCount(), selectedRow(), [this](int row) { return isRowOn(row); }));
}

void Main::SpeakNext() {
    const int row = selectedRow();
    if (row < 0)
        return;
    Speaker* speaker = speech::speaker();
    // SpeakNext runs on every tick. Without UniqueConnection each tick would add another
    // connection, and one problem would be shown once for each of them.
    connect(speaker, &Speaker::problem, this, &Main::showSpeechProblem, Qt::UniqueConnection);
    speaker->speak(NagModel->at(row).text);
}

void Main::showSpeechProblem(const QString& cause) {
    MessageBox::information(this, QStringLiteral("The reminders can't be spoken: %1. The cycle goes on without "
                                                 "speech.")
                                      .arg(cause));
}

// The stop goes through pbStart_Action, so it takes the same path as a press of Stop.
void Main::stopCycleIfRunning() {
    if (pbStart->text() != QLatin1String("Start"))
        pbStart_Action();
}
