#include "NewCategory.h"

#include "store/ReminderStore.h"

NewCategory::NewCategory(const QString& databaseFile, const EditBar& bar, QWidget* parent)
    : CategoryDialog(tr("Make a New Category"), databaseFile, bar, parent) {}

void NewCategory::pbSave_Action() {
    const Result<qint64> id = m_store->addCategory(typedName());
    if (!id) {
        reportSaveFailure(id.error());
        return;
    }
    // The new category is empty; a cycle running over the old list must not go on under it.
    handOver(*id, true);
}
