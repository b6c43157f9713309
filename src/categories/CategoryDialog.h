#pragma once

#include <memory>
#include <QMainWindow>

class Connection;
class QLineEdit;
class QPushButton;

// What the two category windows share: a name field and a Save button that stays disabled until the name
// changes, the Edit-only menu bar, and a database connection of their own.
class CategoryDialog : public QMainWindow {
    Q_OBJECT

public:
    static constexpr QSize kDesignSize{483, 84};

    void Event_Open();
    void tfName_TextChange();
    virtual void pbSave_Action() = 0;

    QLineEdit* tfName;
    QPushButton* pbSave;
    std::unique_ptr<Connection> db;

protected:
    CategoryDialog(const QString& title, QWidget* parent);
    ~CategoryDialog() override;
    Q_DISABLE_COPY_MOVE(CategoryDialog)

    // Tells the user why the name could not be stored; the window stays open with the name as typed.
    void reportSaveFailure();
    // Brings the main window forward, closes this window, then shows the category selected there.
    void handOver(const QString& categoryId, bool stopCycle);
};
