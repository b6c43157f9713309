#pragma once

#include "SharedMenuBar.h"

// The bar of the category dialogs: the Edit menu only.
class EditBar : public SharedMenuBar {
    Q_OBJECT

public:
    explicit EditBar(QObject* parent = nullptr);
    ~EditBar() override;
    Q_DISABLE_COPY_MOVE(EditBar)

    QMenu* EditMenu;
};
