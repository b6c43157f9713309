// The main window's category commands: renaming and deleting the selected category.
#include "Main.h"

#include "platform/MessageBox.h"
#include "reminder_list/ReminderList.h"
#include "reminder_list/ReminderModel.h"
#include "store/ReminderStore.h"

#include <QComboBox>

void Main::_mChangeCategory_Action() {
    const std::optional<qint64> category = selectedCategoryId();
    if (pmCategory->count() == 0 || !category)
        return;
    emit changeCategoryRequested(*category);
}

void Main::_mDeleteCategory_Action() {
    const std::optional<qint64> category = selectedCategoryId();
    if (!category) {
        MessageBox::information(this, QStringLiteral("Please select a category first."));
        return;
    }
    if (MessageBox::question(this, QStringLiteral("Are you sure that you want to delete ") + pmCategory->currentText() +
                                       QStringLiteral("?")) != MessageBox::Yes)
        return;
    const int reminders = NagModel->rowCount();
    if (reminders > 1 &&
        MessageBox::question(this, QStringLiteral("There are %1 reminders in this category. Are you sure that you want "
                                                  "to delete them?")
                                       .arg(reminders)) != MessageBox::Yes)
        return;
    if (*category < 1) {
        MessageBox::information(this, QStringLiteral("Sorry, can't delete. There is a blank Category ID."));
        return;
    }
    if (!hasDatabase())
        return;
    if (const Result<void> deleted = m_list->store().deleteCategory(*category); !deleted) {
        MessageBox::information(this, QStringLiteral("Couldn't delete the category. Error: ") + deleted.error().reason);
        return;
    }
    m_list->clear();
    LoadCategories();
    if (pmCategory->count() > 0)
        pmCategory->setCurrentIndex(0);
}
