// Importing reminders from a text file into the selected category.
#include "Main.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "reminder_list/ReminderList.h"
#include "reminder_list/ReminderModel.h"

#include <QTableView>

void Main::_mImport_Action() {
    const std::optional<qint64> category = selectedCategoryId();
    if (!category || m_cycle->isRunning() || !hasDatabase())
        return;
    const QString fileName =
        FileDialog::getOpenFileName(this, tr("Import Reminders"),
                                    //: File type filters: keep the patterns in brackets and the ;; between them.
                                    tr("Text files (*.txt);;All files (*)"));
    if (fileName.isEmpty())
        return;
    const Result<ReminderList::Imported> imported = m_list->importFile(*category, fileName);
    // The first of them, where they begin.
    if (imported && imported->firstRow >= 0)
        NagList->scrollTo(NagModel->index(imported->firstRow, ReminderModel::TextColumn),
                          QAbstractItemView::PositionAtTop);
    if (!imported && imported.error().kind == Error::Kind::CategoryGone)
        showStoredCategories();
    MessageBox::information(this, ReminderList::importMessage(fileName, imported));
}
