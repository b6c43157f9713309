#pragma once

#include <memory>
#include <QPointer>
#include <QStringList>

class App;
class Main;
class QAbstractItemModelTester;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class ReminderModel;
class SpokenCycle;

namespace testsupport {

// The main window opened as the program opens it (by the program's owner, which wires it), shown and in front,
// with its controls found by their object names and its reminder model watched by QAbstractItemModelTester.
// Closed again (storing its state) when the fixture goes. A window that does not come to the front fails the test.
class OpenMain {
public:
    explicit OpenMain(App& app);
    ~OpenMain();
    Q_DISABLE_COPY_MOVE(OpenMain)

    Main* operator->() const { return window; }
    // Closes the window as the user does; the fixture's pointers are null afterwards.
    void close();
    // Lets the renumbering that follows the opening run; false when it did not.
    [[nodiscard]] bool waitForRenumbering() const;

    // The list as shown, one entry per row: "on|order|text|id".
    QStringList rows() const;
    QStringList texts() const;
    QStringList orderColumn() const;
    // Selects a row as a click on it does; -1 selects none.
    void selectRow(int row) const;
    // The selected row of the list, or -1.
    int selectedRow() const;
    // The centre of a cell of the list, in the viewport's coordinates.
    QPoint cellCenter(int row, int column) const;
    // Changes the list as a user does, on its second row: "switch" clicks its box, "text" types into it,
    // "move" drags the last row to the top, "delete" deletes it (answering Yes), "add" presses Add. False when the
    // change could not be made as the user makes it.
    [[nodiscard]] bool change(const QString& what);

    QPointer<Main> window;
    QComboBox* pmCategory;
    QTableView* NagList;
    ReminderModel* NagModel;
    QPushButton* pbStart;
    QPushButton* pbAdd;
    QPushButton* pbDelete;
    QLineEdit* tfSeconds;
    QLabel* lbRemind;
    QLabel* lbSeconds;
    QLabel* lbCountdown;
    QTimer* tReorder;
    QTimer* NagTimer;
    QTimer* tCountdown;
    SpokenCycle* cycle;

private:
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;
};

} // namespace testsupport
