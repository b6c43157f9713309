#pragma once

#include <memory>
#include <QDialog>

class EditBar;
class QLineEdit;
class QPushButton;
class ReminderStore;
struct Error;

// What the two category windows share: a name field and a Save button that stays disabled until the name
// changes, the Edit-only menu bar, and a database connection of their own.
class CategoryDialog : public QDialog {
    Q_OBJECT

public:
    // The content area as designed at the default font; the window opens at least this large.
    static constexpr QSize kDesignSize{483, 84};

    void Event_Open();
    void tfName_TextChange();
    virtual void pbSave_Action() = 0;

signals:
    // A category was stored under the name typed; whoever shows the categories selects it. stopCycle: a
    // spoken cycle running over another category must end first.
    void saved(qint64 categoryId, bool stopCycle);

protected:
    CategoryDialog(const QString& title, const QString& databaseFile, const EditBar& bar, QWidget* parent);
    ~CategoryDialog() override;
    Q_DISABLE_COPY_MOVE(CategoryDialog)

    // The name as typed, made one line for storing.
    QString typedName() const;
    // Puts a stored name into the field, as the window opens.
    void showName(const QString& name);
    // Tells the user why the name could not be stored; the window stays open with the name as typed.
    void reportSaveFailure(const Error& error);
    // Tells the listeners about the stored category, then closes this window.
    void handOver(qint64 categoryId, bool stopCycle);

    std::unique_ptr<ReminderStore> m_store;

private:
    QLineEdit* tfName;
    QPushButton* pbSave;
    QString m_databaseFile;
};
