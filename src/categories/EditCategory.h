#pragma once

#include "CategoryDialog.h"

// The window in which the selected category is given a new name.
class EditCategory : public CategoryDialog {
    Q_OBJECT

public:
    explicit EditCategory(QWidget* parent = nullptr);

    // Loads the current name of category CategoryID into the field.
    void Init();
    void pbSave_Action() override;

    // The category being renamed, as the selector's row tag holds it.
    QString CategoryID;
};
