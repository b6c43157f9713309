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
        MessageBox::information(this, tr("Please select a category first."));
        return;
    }
    //: %1 is the category's name.
    if (MessageBox::question(this, tr("Are you sure that you want to delete %1?").arg(pmCategory->currentText())) !=
        MessageBox::Yes)
        return;
    const int reminders = NagModel->rowCount();
    //: Asked only for more than one reminder: %n is at least 2.
    if (reminders > 1 &&
        MessageBox::question(this,
                             tr("There are %n reminders in this category. Are you sure that you want to delete them?",
                                nullptr, reminders)) != MessageBox::Yes)
        return;
    if (*category < 1) {
        //: ID: the category's number in the database.
        MessageBox::information(this, tr("Sorry, can't delete. There is a blank Category ID."));
        return;
    }
    if (!hasDatabase())
        return;
    if (const Result<void> deleted = m_list->store().deleteCategory(*category); !deleted) {
        //: %1 is the reason in the database's own words.
        MessageBox::information(this, tr("Couldn't delete the category. Error: %1").arg(deleted.error().reason));
        return;
    }
    m_list->clear();
    LoadCategories();
    if (pmCategory->count() > 0)
        pmCategory->setCurrentIndex(0);
}
