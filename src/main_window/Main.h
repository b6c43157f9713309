#pragma once

#include "cycle/SpokenCycle.h"
#include "store/code.h"

#include <memory>
#include <optional>
#include <QMainWindow>

class MenuBar1;
struct Error;
class Notice;

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class ReminderDelegate;
class ReminderList;
class ReminderModel;

// The program's working window: the category selector, the list of the selected category's reminders,
// Add, Delete and Start/Stop, the interval field and the countdown. Its handlers read the controls, ask the
// list (ReminderList, which does the work) and show what it has to say; the spoken cycle is an object of its
// own that the window wires to the list and the speaker.
class Main : public QMainWindow, private CycleList {
    Q_OBJECT

public:
    // bar: the application's menu bar, which the window shows and whose File commands are its own.
    Main(const code::RunContext& context, const MenuBar1& bar, QWidget* parent = nullptr);
    ~Main() override;
    Q_DISABLE_COPY_MOVE(Main)

    // The content area as designed at the default font: the size of a window opened with no size stored. The
    // smallest the window gets is what its controls need.
    static constexpr QSize kDesignSize{907, 400};
    void Event_Open();
    void Event_Close();
    // The main window's rules for the File menu, applied when a menu is about to open.
    void Event_EnableMenuItems();

    // A category window stored a category: a cycle over another category ends when asked to, the selector is
    // read again and shows the stored category.
    void showSavedCategory(qint64 categoryId, bool stopCycle);
    bool isCycleRunning() const;

    // The window's content geometry: what the settings row stores and the controls are laid out in.
    QRect contentGeometry() const;
    void setContentGeometry(const QRect& rect);

signals:
    // What the window has to say outside itself: the countdown while a cycle runs, the program's name
    // otherwise.
    void statusChanged(const QString& text);
    // "Change Category" was chosen for the selected category: its window is to open.
    void changeCategoryRequested(qint64 categoryId);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // The category selector and the list it loads.
    void LoadCategories();
    void LoadReminders(qint64 categoryId);
    void pmCategory_Change(int index);

    // Editing in the list.
    void NagList_CellClick(int row, int column);
    // The user switched a row's check box: the switch is stored.
    void NagList_CellAction(int row, int column);
    // Up or Down in an open editor: the edit moves to the row above or below.
    void NagList_CellKeyDown(const QModelIndex& edited, int offset);
    // A key pressed on the list itself (no editor open): Space switches the selected reminder, F2 opens its
    // text, Alt+Up and Alt+Down move it, Delete deletes it. True when the key was the list's.
    bool NagList_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // The window closes: an edit still open is ended as leaving the cell ends it, and so stored.
    void NagList_Close();
    // The user changed a row's text; before: what it showed, put back should the database refuse the new one.
    void SaveTheCell(int row, const QString& before);

    // Order, adding and deleting.
    void NagList_DragReorderRows();
    // Moves a reminder one place up (-1) or down (+1) and stores the new order as a drop there does.
    void MoveRow(int row, int offset);
    void tReorder_Action();
    void pbAdd_Action();
    void pbDelete_Action();

    // Menu commands.
    void _mExport_Action();
    void _mImport_Action();
    void _mChangeCategory_Action();
    void _mDeleteCategory_Action();

    // The spoken cycle.
    void pbStart_Action();
    void tfSeconds_TextChange(const QString& text);

private:
    // The list as the spoken cycle walks it: the selection moves, the keyboard focus stays where it is.
    int rowCount() const override;
    bool isOn(int row) const override;
    QString text(int row) const override;
    int selectedRow() const override;
    void selectRow(int row) override;

    // The selected category's ID; none when no category is selected.
    std::optional<qint64> selectedCategoryId() const;
    // Selects the category with this ID; none when no item has it.
    void selectCategory(qint64 categoryId);

    void createControls();
    // Moves the list's current index (the keyboard's place) to the selected row, for what the user did; the
    // list has a current index only while the focus is in it.
    void placeCursorOnSelection();
    bool listHasFocus() const;
    void AddMenuHandlers();
    void startCycle();
    void stopCycleIfRunning();
    // The Start button's caption: Start, or Stop while the reminders are spoken.
    static QString startCaption(bool running);
    void onCycleRunning(bool running);
    void showCountdown(const QString& text);
    void speak(const QString& text);
    void showSpeechProblem(const QString& cause);
    // Tells of a change the list refused, in the list's words; nothing once a replaced file has been told.
    void tell(const Error& refusal);
    // Shows what is stored once another program deleted the shown category: the selector without it, and its
    // first one.
    void showStoredCategories();
    // Says a reminder's new switch to a screen reader, wherever in the row its place is.
    void announceSwitch(int row);
    // Tells a screen reader the list's cell that has the keyboard focus, so that it reads that row.
    void announceCurrentCell();
    void adjustLayout();
    bool hasDatabase() const;
    int menuBarHeight() const;

    const code::RunContext m_context;
    const MenuBar1& m_bar;

    QComboBox* pmCategory;
    QTableView* NagList;
    QPushButton* pbStart;
    QPushButton* pbAdd;
    QPushButton* pbDelete;
    QTimer* tReorder;
    QLabel* lbSeconds;
    QLabel* lbRemind;
    QLineEdit* tfSeconds;
    QLabel* lbCountdown;
    Notice* m_notice;

    // The list's work and the window's connection to the database.
    ReminderList* m_list;
    // The column the keyboard was on when the focus left the list, where it comes back.
    int m_cursorColumn;
    ReminderModel* NagModel;
    SpokenCycle* m_cycle;
    // The last failure to store the interval that the user was told of; empty after a success.
    QString m_intervalError;
    bool DoneLoading = false;

    ReminderDelegate* m_delegate;
};
