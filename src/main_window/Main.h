#pragma once

#include "cycle/SpokenCycle.h"

#include <memory>
#include <optional>
#include <QMainWindow>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class ReminderDelegate;
class ReminderModel;
class ReminderStore;

// The program's working window: the category selector, the list of the selected category's reminders,
// Add, Delete and Start/Stop, the interval field and the countdown. Its handlers ask the store, update the
// list and report a failure; the spoken cycle is an object of its own that the window wires to the list and
// the speaker.
class Main : public QMainWindow, private CycleList {
    Q_OBJECT

public:
    explicit Main(QWidget* parent = nullptr);
    ~Main() override;
    Q_DISABLE_COPY_MOVE(Main)

    // The content area as designed at the default font: the size of a window opened with no size stored. The
    // smallest the window gets is what its controls need.
    static constexpr QSize kDesignSize{907, 400};
    // The program's own window opens where it was last closed, never over the window it was opened from.
    static constexpr bool kOpensOverItsOpener = false;

    void Event_Open();
    void Event_Close();

    // The category selector and the list it loads.
    void LoadCategories();
    void LoadReminders(qint64 categoryId);
    void pmCategory_Change(int index);
    // The selected category's ID; none when no category is selected.
    std::optional<qint64> selectedCategoryId() const;
    // Selects the category with this ID; none when no item has it.
    void selectCategory(qint64 categoryId);
    // The selected row of the list, or -1.
    int selectedRow() const override;
    // Selects a row of the list; an index outside the rows leaves no row selected.
    void selectRow(int row) override;

    // Editing in the list.
    void NagList_CellClick(int row, int column);
    void NagList_CellAction(int row, int column);
    void NagList_CellGotFocus(int row, int column);
    void NagList_CellTextChange(int row, int column);
    bool NagList_CellKeyDown(int row, int column, int key);
    // A key pressed on the list itself (no editor open): Space switches the selected reminder, F2 opens its
    // text, Alt+Up and Alt+Down move it, Delete deletes it. True when the key was the list's.
    bool NagList_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void NagList_CellLostFocus(int row, int column);
    void NagList_Close();
    void SaveTheCell(int row);

    // Order, adding and deleting.
    void NagList_DragReorderRows();
    // Moves a reminder one place up (-1) or down (+1) and stores the new order as a drop there does.
    void MoveRow(int row, int offset);
    void tReorder_Action();
    void SaveOrder();
    void pbAdd_Action();
    void pbDelete_Action();

    // Menu commands and their enabling.
    void AddMenuHandlers();
    void Event_EnableMenuItems();
    bool _mExport_Action();
    bool _mImport_Action();
    bool _mChangeCategory_Action();
    bool _mDeleteCategory_Action();
    void WriteFile();

    // The spoken cycle.
    void pbStart_Action();
    void tfSeconds_TextChange(const QString& text);
    bool isCycleRunning() const;
    // Stops the spoken cycle as the Stop button does, if it runs.
    void stopCycleIfRunning();

    // The window's content geometry: what the settings row stores and the controls are laid out in.
    QRect contentGeometry() const;
    void setContentGeometry(const QRect& rect);

signals:
    // What the window has to say outside itself: the countdown while a cycle runs, the program's name
    // otherwise.
    void statusChanged(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list as the spoken cycle walks it.
    int rowCount() const override;
    bool isOn(int row) const override;
    QString text(int row) const override;

    void createControls();
    void startCycle();
    void onCycleRunning(bool running);
    void showCountdown(const QString& text);
    void speak(const QString& text);
    void showSpeechProblem(const QString& cause);
    // The IDs of the listed reminders in list order, without the one at skipRow.
    std::vector<qint64> listedIds(int skipRow = -1) const;
    // A write failed: tell the user why and show what the database holds.
    void reportFailedWrite();
    // Reloads the shown category, keeping the same reminder selected wherever it now stands. When the file
    // cannot be read (another program holds it), the list stays as it is and the reload is tried again
    // until it can.
    void reloadKeepingSelection();
    void adjustLayout();
    bool hasDatabase() const;
    int menuBarHeight() const;

    QComboBox* pmCategory;
    QTableView* NagList;
    ReminderModel* NagModel;
    QPushButton* pbStart;
    QPushButton* pbAdd;
    QPushButton* pbDelete;
    QTimer* tReorder;
    QLabel* lbSeconds;
    QLabel* lbRemind;
    QLineEdit* tfSeconds;
    QLabel* lbCountdown;

    // The window's own connection; null or closed when it could not be opened.
    std::unique_ptr<ReminderStore> m_store;
    SpokenCycle* m_cycle;
    // The category the list shows, once it has been read.
    std::optional<qint64> m_shownCategory;
    // Retries a reload that the database refused (another program holding a lock).
    QTimer* m_retryReload;
    // The text of the reminder being edited as it was stored when the editor opened, to put back if the
    // database refuses the new one.
    std::optional<std::pair<qint64, QString>> m_textBeforeEdit;
    // The last failure to store the interval that the user was told of; empty after a success.
    QString m_intervalError;
    bool DoneLoading = false;
    bool SaveCell = false;

    ReminderDelegate* m_delegate;
};
