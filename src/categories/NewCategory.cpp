#include "NewCategory.h"

#include "store/Connection.h"

#include <QLineEdit>
#include <QSqlQuery>

NewCategory::NewCategory(QWidget* parent) : CategoryDialog(QStringLiteral("Make a New Category"), parent) {}

void NewCategory::pbSave_Action() {
    QString id;
    const bool stored = db->isOpen() && db->transact([&] {
        QSqlQuery insert(db->db());
        insert.prepare(QStringLiteral("Insert Into Category (Name) Values (?)"));
        insert.addBindValue(tfName->text());
        if (!db->exec(insert))
            return false;
        id = insert.lastInsertId().toString();
        return true;
    });
    if (!stored) {
        reportSaveFailure();
        return;
    }
    // The new category is empty; a cycle running over the old list must not go on under it.
    handOver(id, true);
}
