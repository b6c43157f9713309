// Changing the list in the main window: switches, in-place text, order, adding and deleting reminders.
#include "Main.h"

#include "platform/MessageBox.h"
#include "ReminderDelegate.h"
#include "ReminderModel.h"
#include "store/ReminderStore.h"

#include <algorithm>
#include <QKeyEvent>
#include <QLineEdit>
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
    if (!hasDatabase())
        return;
    if (column == ReminderModel::OnColumn) {
        const Reminder& r = NagModel->at(row);
        if (!m_store->setOn(r.id, r.on)) {
            NagModel->restore(row, !r.on, r.text);
            reportFailedWrite();
        }
    }
    if (column == ReminderModel::TextColumn && SaveCell)
        SaveTheCell(row);
}

void Main::NagList_CellGotFocus(int row, int) {
    SaveCell = false;
    m_textBeforeEdit = std::pair(NagModel->at(row).id, NagModel->at(row).text);
}

void Main::NagList_CellTextChange(int, int) {
    SaveCell = true;
}

bool Main::NagList_CellKeyDown(int row, int column, int key) {
    int target;
    switch (key) {
    case Qt::Key_Up:
        target = row - 1;
        break;
    case Qt::Key_Down:
        target = row + 1;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        target = row;
        break;
    default:
        return false;
    }
    const int rows = NagModel->rowCount();
    target = std::clamp(target, 0, rows - 1);
    if (target != row) {
        // Leaving the cell ends its edit (and stores it when changed) before the next one opens.
        const QModelIndex index = NagModel->index(target, column);
        NagList->setCurrentIndex(index);
        NagList->edit(index);
    }
    return true;
}

bool Main::eventFilter(QObject* watched, QEvent* event) {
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
    const int row = selectedRow();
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

void Main::NagList_CellLostFocus(int row, int column) {
    NagList_CellAction(row, column);
}

void Main::NagList_Close() {
    // The row being edited is the one to store, wherever the selection is.
    QLineEdit* editor = m_delegate->editor();
    const QModelIndex edited = m_delegate->editedIndex();
    if (!SaveCell || !editor || !edited.isValid())
        return;
    NagModel->setData(edited, editor->text());
    SaveTheCell(edited.row());
}

void Main::SaveTheCell(int row) {
    SaveCell = false;
    if (row < 0 || row >= NagModel->rowCount() || !hasDatabase())
        return;
    const Reminder& r = NagModel->at(row);
    if (m_store->setText(r.id, r.text))
        return;
    if (m_textBeforeEdit && m_textBeforeEdit->first == r.id)
        NagModel->restore(row, r.on, m_textBeforeEdit->second);
    reportFailedWrite();
}

void Main::NagList_DragReorderRows() {
    tReorder->start();
}

void Main::MoveRow(int row, int offset) {
    const int target = row + offset;
    if (row < 0 || target < 0 || target >= NagModel->rowCount())
        return;
    const QModelIndex current = NagList->currentIndex();
    const int column = current.isValid() ? current.column() : ReminderModel::TextColumn;
    // moveRows counts its destination among the rows before the move.
    if (!NagModel->moveRows({}, row, 1, {}, offset > 0 ? target + 1 : target))
        return;
    NagList->selectionModel()->setCurrentIndex(NagModel->index(target, column),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    NagList->scrollTo(NagList->currentIndex());
    NagList_DragReorderRows();
}

void Main::tReorder_Action() {
    SaveOrder();
}

std::vector<qint64> Main::listedIds(int skipRow) const {
    const std::vector<Reminder>& rows = NagModel->reminders();
    std::vector<qint64> ids;
    ids.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<int>(i) != skipRow)
            ids.push_back(rows[i].id);
    }
    return ids;
}

void Main::SaveOrder() {
    if (!hasDatabase() || !m_shownCategory)
        return;
    if (!m_store->saveOrder(*m_shownCategory, listedIds())) {
        NagModel->restoreStoredOrder();
        reportFailedWrite();
        return;
    }
    NagModel->numberRows();
}

void Main::pbAdd_Action() {
    const std::optional<qint64> category = selectedCategoryId();
    if (!category) {
        MessageBox::information(this, QStringLiteral("Please select a category first."));
        return;
    }
    if (!hasDatabase())
        return;
    Reminder added;
    added.text = QStringLiteral("Click here and type your reminder.");
    added.on = true;
    // The list shows the selected category, unless the file could not be read when it was chosen.
    const std::optional<qint64> id =
        m_store->addReminder(*category, added.text, m_shownCategory == category ? listedIds() : std::vector<qint64>{});
    if (!id) {
        MessageBox::information(this, QStringLiteral("Someting went wrong. New reminder not added to database."));
        return;
    }
    added.id = *id;
    NagModel->append(added);
    NagModel->numberRows();
    selectRow(NagModel->rowCount() - 1);
    NagList->scrollTo(NagModel->index(NagModel->rowCount() - 1, ReminderModel::TextColumn));
}

void Main::pbDelete_Action() {
    const int row = selectedRow();
    if (row < 0) {
        MessageBox::information(this, QStringLiteral("Please click on a reminder first."));
        return;
    }
    // The list may change while the question is open (a reload, another window): hold on to the ID only.
    const qint64 id = NagModel->at(row).id;
    const QString question = QStringLiteral("Are you sure that you want to delete '") +
                             NagModel->at(row).text.left(20) + QStringLiteral("...' ?");
    if (MessageBox::question(this, question) != MessageBox::Yes) {
        SaveOrder();
        return;
    }
    if (id < 1) {
        MessageBox::information(this, QStringLiteral("Sorry, can't delete. There is a blank Reminder ID."));
        return;
    }
    const std::vector<Reminder>& rows = NagModel->reminders();
    const auto found = std::find_if(rows.begin(), rows.end(), [id](const Reminder& r) { return r.id == id; });
    if (found == rows.end() || !hasDatabase() || !m_shownCategory) {
        SaveOrder(); // gone meanwhile: nothing to delete, the others numbered as for a No
        return;
    }
    const int current = static_cast<int>(found - rows.begin());
    if (!m_store->deleteReminder(*m_shownCategory, id, listedIds(current))) {
        reportFailedWrite();
        return;
    }
    NagModel->remove(current);
    NagModel->numberRows();
    selectRow(0);
}

void Main::reportFailedWrite() {
    MessageBox::information(this, QStringLiteral("Couldn't save your change. Error: ") + m_store->errorText());
    // The write may have come from inside the view (a check box click, an editor closing): reload once
    // the view is done with the rows it holds.
    QTimer::singleShot(0, this, &Main::reloadKeepingSelection);
}

void Main::reloadKeepingSelection() {
    const int row = selectedRow();
    const qint64 id = row >= 0 ? NagModel->at(row).id : 0;
    LoadReminders(m_shownCategory.value_or(selectedCategoryId().value_or(0)));
    const std::vector<Reminder>& rows = NagModel->reminders();
    const auto found = std::find_if(rows.begin(), rows.end(), [id](const Reminder& r) { return r.id == id; });
    selectRow(found != rows.end() ? static_cast<int>(found - rows.begin()) : row);
}
