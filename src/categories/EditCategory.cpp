#include "EditCategory.h"

#include "platform/MessageBox.h"
#include "store/ReminderStore.h"

EditCategory::EditCategory(const QString& databaseFile, const EditBar& bar, QWidget* parent)
    : CategoryDialog(QStringLiteral("Change Category"), databaseFile, bar, parent) {}

void EditCategory::Init(qint64 categoryId) {
    CategoryID = categoryId;
    const std::optional<QString> name = m_store->isOpen() ? m_store->categoryName(CategoryID) : std::nullopt;
    if (!name) {
        MessageBox::information(this, QStringLiteral("Whoops. Something went wrong."));
        return;
    }
    showName(*name);
}

void EditCategory::pbSave_Action() {
    if (!m_store->isOpen() || !m_store->renameCategory(CategoryID, typedName())) {
        reportSaveFailure();
        return;
    }
    handOver(CategoryID, false);
}
