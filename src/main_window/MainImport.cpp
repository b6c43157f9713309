// Importing reminders from a text file into the selected category.
#include "Main.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "ReminderModel.h"
#include "ReminderText.h"
#include "store/ReminderStore.h"

#include <QFile>
#include <QTableView>

bool Main::_mImport_Action() {
    const std::optional<qint64> category = selectedCategoryId();
    if (!category || m_cycle->isRunning() || !hasDatabase())
        return true;
    const QString fileName = FileDialog::getOpenFileName(this, QStringLiteral("Import Reminders"),
                                                         QStringLiteral("Text files (*.txt);;All files (*)"));
    if (fileName.isEmpty())
        return true;
    auto refuse = [&](const QString& reason) {
        MessageBox::information(this, QStringLiteral("Couldn't import reminders. Error: ") + fileName +
                                          QStringLiteral(": ") + reason);
    };
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(file.errorString());
        return true;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        refuse(file.errorString());
        return true;
    }
    const std::optional<QStringList> texts = remindersFromText(bytes);
    if (!texts) {
        refuse(QStringLiteral("the file is not UTF-8 text"));
        return true;
    }
    if (texts->isEmpty()) {
        MessageBox::information(this, QStringLiteral("No reminders to import."));
        return true;
    }
    const bool stored =
        m_store->importReminders(*category, *texts, m_shownCategory == category ? listedIds() : std::vector<qint64>{});
    if (!stored) {
        MessageBox::information(this, QStringLiteral("Couldn't import reminders. Error: ") + m_store->errorText());
        return true;
    }
    LoadReminders(*category);
    // The first of them, where they begin.
    const int first = NagModel->rowCount() - static_cast<int>(texts->size());
    selectRow(first);
    NagList->scrollTo(NagModel->index(first, ReminderModel::TextColumn), QAbstractItemView::PositionAtTop);
    MessageBox::information(this, texts->size() == 1 ? QStringLiteral("Imported 1 reminder.")
                                                     : QStringLiteral("Imported %1 reminders.").arg(texts->size()));
    return true;
}
