#pragma once

#include "CategoryDialog.h"

// The window in which the selected category is given a new name.
class EditCategory : public CategoryDialog {
    Q_OBJECT

public:
    EditCategory(const QString& databaseFile, const EditBar& bar, QWidget* parent = nullptr);

    // Loads the current name of the given category into the field; it is the one renamed.
    void Init(qint64 categoryId);
    void pbSave_Action() override;

private:
    qint64 CategoryID = 0;
};
