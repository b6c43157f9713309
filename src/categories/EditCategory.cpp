#include "EditCategory.h"

#include "platform/MessageBox.h"
#include "store/Connection.h"

#include <QLineEdit>
#include <QSqlQuery>

EditCategory::EditCategory(QWidget* parent) : CategoryDialog(QStringLiteral("Change Category"), parent) {}

void EditCategory::Init() {
    QSqlQuery query(db->db());
    query.prepare(QStringLiteral("Select * from Category where ID=?"));
    query.addBindValue(CategoryID);
    if (!db->isOpen() || !db->exec(query) || !query.next()) {
        MessageBox::information(this, QStringLiteral("Whoops. Something went wrong."));
        return;
    }
    tfName->setText(query.value(QStringLiteral("Name")).toString());
}

void EditCategory::pbSave_Action() {
    const bool stored = db->isOpen() && db->transact([&] {
        return db->exec(QStringLiteral("Update Category Set Name=? where ID=?"), {tfName->text(), CategoryID});
    });
    if (!stored) {
        reportSaveFailure();
        return;
    }
    handOver(CategoryID, false);
}
