// The main window's category commands: renaming and deleting the selected category.
#include "Main.h"

#include "categories/EditCategory.h"
#include "platform/MessageBox.h"
#include "ReminderModel.h"
#include "store/ReminderStore.h"
#include "widgets/WindowRegistry.h"

#include <QComboBox>

bool Main::_mChangeCategory_Action() {
    const std::optional<qint64> category = selectedCategoryId();
    if (pmCategory->count() == 0 || !category)
        return true;
    showWindow<EditCategory>()->Init(*category);
    return true;
}

bool Main::_mDeleteCategory_Action() {
    const std::optional<qint64> category = selectedCategoryId();
    if (!category) {
        MessageBox::information(this, QStringLiteral("Please select a category first."));
        return true;
    }
    if (MessageBox::question(this, QStringLiteral("Are you sure that you want to delete ") + pmCategory->currentText() +
                                       QStringLiteral("?")) != MessageBox::Yes)
        return true;
    const int reminders = NagModel->rowCount();
    if (reminders > 1 &&
        MessageBox::question(this, QStringLiteral("There are %1 reminders in this category. Are you sure that you want "
                                                  "to delete them?")
                                       .arg(reminders)) != MessageBox::Yes)
        return true;
    if (*category < 1) {
        MessageBox::information(this, QStringLiteral("Sorry, can't delete. There is a blank Category ID."));
        return true;
    }
    if (!hasDatabase())
        return true;
    if (!m_store->deleteCategory(*category)) {
        MessageBox::information(this, QStringLiteral("Couldn't delete the category. Error: ") + m_store->errorText());
        return true;
    }
    NagModel->clear();
    LoadCategories();
    if (pmCategory->count() > 0)
        pmCategory->setCurrentIndex(0);
    return true;
}
