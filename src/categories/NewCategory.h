#pragma once

#include "CategoryDialog.h"

// The window in which a new category is named and saved.
class NewCategory : public CategoryDialog {
    Q_OBJECT

public:
    NewCategory(const QString& databaseFile, const EditBar& bar, QWidget* parent = nullptr);

    void pbSave_Action() override;
};
