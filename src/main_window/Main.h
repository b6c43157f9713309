#pragma once

#include <memory>
#include <QDateTime>
#include <QMainWindow>

class AnchorLayout;
class Connection;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class ReminderDelegate;
class ReminderModel;

// The program's working window: the category selector, the list of the selected category's reminders,
// Add, Delete and Start/Stop, the interval field and the countdown.
class Main : public QMainWindow {
    Q_OBJECT

public:
    explicit Main(QWidget* parent = nullptr);
    ~Main() override;
    Q_DISABLE_COPY_MOVE(Main)

    // The content area as designed; also the smallest the window gets.
    static constexpr QSize kDesignSize{907, 400};

    void Event_Open();
    void Event_Close();

    void LoadCategories();
    void LoadReminders(const QString& categoryId);
    void pmCategory_Change(int index);

    // Editing in the list.
    void NagList_CellClick(int row, int column);
    void NagList_CellAction(int row, int column);
    void NagList_CellGotFocus(int row, int column);
    void NagList_CellTextChange(int row, int column);
    bool NagList_CellKeyDown(int row, int column, int key);
    void NagList_CellLostFocus(int row, int column);
    void NagList_Close();
    void SaveTheCell(int row);

    // Order, adding and deleting.
    void NagList_DragReorderRows();
    void tReorder_Action();
    void SaveOrder();
    void pbAdd_Action();
    void pbDelete_Action();

    // Menu commands and their enabling, while this window is in front.
    void AddMenuHandlers();
    void Event_EnableMenuItems();
    bool _mExport_Action();
    bool _mChangeCategory_Action();
    bool _mDeleteCategory_Action();
    void WriteFile();
    // Stops the spoken cycle as the Stop button does, if it runs.
    void stopCycleIfRunning();
    // Selects the category with this ID; none when no item has it.
    void selectCategory(const QString& categoryId);

    // The spoken cycle.
    void pbStart_Action();
    void NagTimer_Action();
    void tCountdown_Action();
    void tfSeconds_TextChange(const QString& text);
    void GoToNextReminder();
    void SpeakNext();

    // The selected category's ID as decimal text (its row tag); empty when none is selected.
    QString selectedCategoryId() const;
    // The selected row of the list, or -1.
    int selectedRow() const;
    // Selects a row of the list; an index outside the rows leaves no row selected.
    void selectRow(int row);

    // The window's content geometry: what the settings row stores and the controls are laid out in.
    QRect contentGeometry() const;
    void setContentGeometry(const QRect& rect);

    // The controls, by their names.
    QComboBox* pmCategory;
    QTableView* NagList;
    ReminderModel* NagModel;
    QTimer* NagTimer;
    QPushButton* pbStart;
    QPushButton* pbAdd;
    QPushButton* pbDelete;
    QTimer* tReorder;
    QLabel* lbSeconds;
    QLabel* lbRemind;
    QLineEdit* tfSeconds;
    QLabel* lbCountdown;
    QTimer* tCountdown;

    // The window's own connection; null or closed when it could not be opened.
    std::unique_ptr<Connection> db;
    bool DoneLoading = false;
    bool SaveCell = false;
    QDateTime Deadline;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void startCycle();
    void stopCycle();
    void setListControlsEnabled(bool enabled);
    void showSpeechProblem(const QString& cause);
    bool isRowOn(int row) const;
    // Stores TheOrder = list position for every row but skipRow, inside the caller's transaction.
    bool writeOrder(int skipRow = -1);
    // A write failed: tell the user why and show what the database holds.
    void reportFailedWrite();
    void adjustLayout();
    bool hasDatabase() const;
    int menuBarHeight() const;

    AnchorLayout* m_layout;
    ReminderDelegate* m_delegate;
};
