// Exporting every reminder to a text file.
#include "main_window/Main.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "store/Connection.h"

#include <QSaveFile>
#include <QSqlQuery>
#include <QSqlRecord>

bool Main::_mExport_Action() {
    WriteFile();
    return true;
}

void Main::WriteFile() {
    if (!hasDatabase())
        return;
    QSqlQuery query(db->db());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("Select * from Nag Order By CategoryID")) || !query.next()) {
        MessageBox::information(this, QStringLiteral("No reminders to export."));
        return;
    }
    const QString fileName =
        FileDialog::getSaveFileName(this, QStringLiteral("Export Reminders"), QStringLiteral("Kestrelvane.txt"),
                                    QStringLiteral("Text files (*.txt);;All files (*)"));
    if (fileName.isEmpty())
        return;
    // Written aside and put in place only when whole, so a failure leaves an existing file as it was.
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        const int textField = query.record().indexOf(QStringLiteral("Reminder"));
        do {
            file.write(query.value(textField).toString().toUtf8());
            file.write("\n");
        } while (query.next());
        if (file.commit())
            return;
    }
    MessageBox::information(this, QStringLiteral("Couldn't export reminders. Error: ") + fileName +
                                      QStringLiteral(": ") + file.errorString());
}
