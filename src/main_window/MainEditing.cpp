// Changing the list in the main window: switches, in-place text, order, adding and deleting reminders.
#include "Main.h"

#include "platform/MessageBox.h"
#include "reminder_list/ReminderList.h"
#include "reminder_list/ReminderModel.h"
#include "ReminderDelegate.h"

#include <algorithm>
#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>
#include <QTimer>

void Main::NagList_CellClick(int row, int column) {
    if (column != ReminderModel::TextColumn)
        return; // the check box toggles itself; the order column never edits
    const QModelIndex index = NagModel->index(row, column);
    NagList->setCurrentIndex(index);
    NagList->edit(index);
}

void Main::NagList_CellAction(int row, int column) {
    if (column == ReminderModel::OnColumn) {
        if (const Result<void> stored = m_list->storeSwitch(row); !stored)
            tell(stored.error());
    }
}

void Main::NagList_CellKeyDown(const QModelIndex& edited, int offset) {
    const int row = edited.row();
    const int target = std::clamp(row + offset, 0, NagModel->rowCount() - 1);
    if (target == row)
        return;
    // Moving the current index ends the open edit (and stores it when changed) before the next one opens.
    const QModelIndex index = NagModel->index(target, edited.column());
    NagList->setCurrentIndex(index);
    NagList->edit(index);
}

bool Main::eventFilter(QObject* watched, QEvent* event) {
    // The spoken cycle moves the selection without the keyboard's place in the list; coming into the list, the
    // keyboard (and a screen reader with it) starts at the selected reminder.
    if (watched == NagList && event->type() == QEvent::FocusIn) {
        if (NagList->currentIndex().row() != m_list->selectedRow())
            placeCursorOnSelection();
        // Qt tells a screen reader only that the list got the focus, not which row has it; told once the focus
        // has arrived, the screen reader reads that reminder.
        QTimer::singleShot(0, this, &Main::announceCurrentCell);
    }
    // Qt reports the view's current cell as focused whether the view has the focus or not, so that a screen
    // reader would find two focused objects; the list keeps a current cell only while the focus is in it.
    if (watched == NagList && event->type() == QEvent::FocusOut && !listHasFocus()) {
        if (const QModelIndex current = NagList->currentIndex(); current.isValid())
            m_cursorColumn = current.column();
        NagList->selectionModel()->clearCurrentIndex();
    }
    // The closed selector's popup keeps the item chosen last as its current, selected one, which Qt reports
    // as focused too; the selector shows the choice, and the popup marks it again when it opens.
    // Not at once: a choice made with Return or a click is read from the popup's current item after it hides.
    if (watched == pmCategory->view()->window() && event->type() == QEvent::Hide)
        QTimer::singleShot(0, pmCategory->view()->selectionModel(), &QItemSelectionModel::clear);
    if (watched == NagList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (NagList_KeyDown(key->key(), key->modifiers()))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Main::NagList_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // A filter also sees the keys a disabled list refuses (the cycle runs, or there is no database), and the
    // keys an open editor passes on to its parents: those stay the editor's and the delegate's.
    const int row = m_list->selectedRow();
    if (row < 0 || !NagList->isEnabled() || !NagList->hasFocus())
        return false;
    modifiers &= ~Qt::KeypadModifier;
    if (modifiers == Qt::AltModifier && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        MoveRow(row, key == Qt::Key_Up ? -1 : 1);
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    switch (key) {
    case Qt::Key_Space:
        // Through the model, as a click on the box: checkToggled stores it.
        NagModel->setData(NagModel->index(row, ReminderModel::OnColumn),
                          NagModel->at(row).on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        return true;
    case Qt::Key_F2:
        NagList_CellClick(row, ReminderModel::TextColumn);
        return true;
    case Qt::Key_Delete:
        pbDelete_Action();
        return true;
    default:
        return false;
    }
}

void Main::NagList_Close() {
    m_delegate->commitOpenEditor();
}

void Main::SaveTheCell(int row, const QString& before) {
    if (const Result<void> stored = m_list->storeText(row, before); !stored)
        tell(stored.error());
}

void Main::NagList_DragReorderRows() {
    tReorder->start();
}

void Main::MoveRow(int row, int offset) {
    if (!m_list->moveRow(row, offset))
        return;
    NagList->scrollTo(NagModel->index(row + offset, ReminderModel::TextColumn));
    NagList_DragReorderRows();
}

void Main::tReorder_Action() {
    if (const Result<void> stored = m_list->saveOrder(); !stored)
        tell(stored.error());
}

void Main::pbAdd_Action() {
    const std::optional<qint64> category = selectedCategoryId();
    if (!category) {
        MessageBox::information(this, tr("Please select a category first."));
        return;
    }
    const Result<int> row = m_list->addReminder(*category);
    if (row) {
        placeCursorOnSelection();
        NagList->scrollTo(NagModel->index(*row, ReminderModel::TextColumn));
        return;
    }
    MessageBox::information(this, ReminderList::addRefusedMessage(row.error()));
    if (row.error().kind == Error::Kind::CategoryGone)
        showStoredCategories();
}

void Main::pbDelete_Action() {
    const int row = m_list->selectedRow();
    if (row < 0) {
        MessageBox::information(this, tr("Please click on a reminder first."));
        return;
    }
    // The list may change while the question is open (a reload, another window): hold on to the ID only.
    const qint64 id = NagModel->at(row).id;
    //: %1 is the first 20 characters of the reminder's text; the dots say it may go on.
    const QString question = tr("Are you sure that you want to delete '%1...' ?").arg(NagModel->at(row).text.left(20));
    if (MessageBox::question(this, question) != MessageBox::Yes) {
        // No deletes nothing, yet ends as every change of the list ends, with the renumbering: the stored order
        // matches the rows as shown whatever came before (a refused write, another program's change).
        if (const Result<void> stored = m_list->saveOrder(); !stored)
            tell(stored.error());
        return;
    }
    if (id < 1) {
        //: ID: the reminder's number in the database.
        MessageBox::information(this, tr("Sorry, can't delete. There is a blank Reminder ID."));
        return;
    }
    if (const Result<void> deleted = m_list->deleteReminder(id); !deleted)
        tell(deleted.error());
    placeCursorOnSelection();
}
