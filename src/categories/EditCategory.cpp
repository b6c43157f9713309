#include "EditCategory.h"

#include "platform/MessageBox.h"
#include "store/ReminderStore.h"

EditCategory::EditCategory(const QString& databaseFile, const EditBar& bar, QWidget* parent)
    //: Title of the window that renames the selected category, as the File menu item that opens it.
    : CategoryDialog(tr("Change Category"), databaseFile, bar, parent) {}

void EditCategory::Init(qint64 categoryId) {
    CategoryID = categoryId;
    const Result<QString> name = m_store->categoryName(CategoryID);
    if (!name) {
        MessageBox::information(this, tr("Whoops. Something went wrong."));
        return;
    }
    showName(*name);
}

void EditCategory::pbSave_Action() {
    if (const Result<void> renamed = m_store->renameCategory(CategoryID, typedName()); !renamed) {
        reportSaveFailure(renamed.error());
        return;
    }
    handOver(CategoryID, false);
}
