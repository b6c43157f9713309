// Exporting every reminder to a text file.
#include "Main.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "store/ReminderStore.h"

#include <QSaveFile>

bool Main::_mExport_Action() {
    WriteFile();
    return true;
}

void Main::WriteFile() {
    if (!hasDatabase())
        return;
    const std::optional<QStringList> texts = m_store->allReminderTexts();
    if (!texts || texts->isEmpty()) {
        MessageBox::information(this, QStringLiteral("No reminders to export."));
        return;
    }
    const QString fileName =
        FileDialog::getSaveFileName(this, QStringLiteral("Export Reminders"), QStringLiteral("Kestrelvane.txt"),
                                    QStringLiteral("Text files (*.txt);;All files (*)"));
    if (fileName.isEmpty())
        return;
    // Written aside and put in place only when whole, so a failure leaves an existing file as it was.
    // Unbuffered, so that a write the system refuses (a full disk) fails at once with the system's reason.
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered)) {
        QByteArray text;
        for (const QString& reminder : *texts) {
            text += reminder.toUtf8();
            text += '\n';
        }
        if (file.write(text) == text.size() && file.commit())
            return;
    }
    // Read before the temporary file goes, which has a reason of its own.
    const QString reason = file.errorString();
    file.cancelWriting();
    MessageBox::information(this, QStringLiteral("Couldn't export reminders. Error: ") + fileName +
                                      QStringLiteral(": ") + reason);
}
