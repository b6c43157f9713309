// The category commands of the main window: renaming and deleting the selected category.
#include "main_window/Main.h"

#include "categories/EditCategory.h"
#include "main_window/ReminderModel.h"
#include "platform/MessageBox.h"
#include "store/Connection.h"
#include "windows/WindowRegistry.h"

#include <QComboBox>

bool Main::_mChangeCategory_Action() {
    const QString category = selectedCategoryId();
    // With no categories or no selection there is nothing to rename. Like every path of both
    // actions, this one still returns true.
    if (pmCategory->count() == 0 || category.isEmpty())
        return true;
    EditCategory* dialog = showWindow<EditCategory>();
    dialog->CategoryID = category;
    dialog->Init();
    return true;
}

bool Main::_mDeleteCategory_Action() {
    if (pmCategory->currentIndex() < 0) {
        MessageBox::information(this, QStringLiteral("Please select a category first."));
        return true;
    }
    if (MessageBox::question(this, QStringLiteral("Are you sure that you want to delete ") + pmCategory->currentText() +
                                       QStringLiteral("?")) != MessageBox::Yes)
        return true;
    // The second question comes only with more than one reminder. The count is the reminders
    // listed, which are the selected category's.
    const int reminders = NagModel->rowCount();
    if (reminders > 1 &&
        MessageBox::question(this, QStringLiteral("There are %1 reminders in this category. Are you sure that you want "
                                                  "to delete them?")
                                       .arg(reminders)) != MessageBox::Yes)
        return true;
    const QString category = selectedCategoryId();
    // toLongLong gives 0 for an empty or non-numeric id, so both cases stop here before anything
    // is deleted.
    if (category.toLongLong() < 1) {
        MessageBox::information(this, QStringLiteral("Sorry, can't delete. There is a blank Category ID."));
        return true;
    }
    if (!hasDatabase())
        return true;
    // The reminders and their category go together or not at all.
    const bool deleted = db->transact([&] {
        // The reminders go first. A failed first statement skips the category's own row, because
        // && stops at the first false.
        return db->exec(QStringLiteral("Delete from Nag where CategoryID=?"), {category.toLongLong()}) &&
               db->exec(QStringLiteral("Delete from Category where ID=?"), {category.toLongLong()});
    });
    if (!deleted) {
        MessageBox::information(this, QStringLiteral("Couldn't delete the category. Error: ") + db->errorText());
        return true;
    }
    // The reminder list is emptied, the categories are reloaded, and the first remaining category
    // is then selected.
    NagModel->clear();
    LoadCategories();
    if (pmCategory->count() > 0)
        pmCategory->setCurrentIndex(0);
    return true;
}

// The first item whose data matches wins. An id that is not in the list leaves the selection as it
// was.
void Main::selectCategory(const QString& categoryId) {
    for (int i = 0; i < pmCategory->count(); ++i) {
        if (pmCategory->itemData(i).toString() == categoryId) {
            pmCategory->setCurrentIndex(i);
            return;
        }
    }
}
