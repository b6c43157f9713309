// Exporting every reminder to a text file.
#include "Main.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "reminder_list/ReminderList.h"

void Main::_mExport_Action() {
    const QStringList texts = m_list->exportTexts();
    if (texts.isEmpty()) {
        MessageBox::information(this, tr("No reminders to export."));
        return;
    }
    const QString fileName =
        FileDialog::getSaveFileName(this,
                                    //: Title of the dialog that chooses the file the reminders are written to.
                                    tr("Export Reminders"), QStringLiteral("Kestrelvane.txt"),
                                    //: File type filters: keep the patterns in brackets and the ;; between them.
                                    tr("Text files (*.txt);;All files (*)"));
    if (fileName.isEmpty())
        return;
    if (const Result<void> written = ReminderList::writeExport(fileName, texts); !written)
        MessageBox::information(this, ReminderList::exportRefusedMessage(fileName, written.error()));
}
