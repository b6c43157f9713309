// The About window, and what assistive technology reads of the windows.
#include "app/App.h"
#include "categories/EditCategory.h"
#include "categories/NewCategory.h"
#include "main_window/Main.h"
#include "menus/EditBar.h"
#include "menus/MenuBar1.h"
#include "platform/Desktop.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "reminder_list/ReminderModel.h"
#include "store/code.h"
#include "support/FakeSpeaker.h"
#include "support/MainWindowFixture.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"
#include "support/WindowTest.h"
#include "windows/About.h"
#include "windows/Hint1.h"

#include <memory>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace testsupport;

// Qt Test runs each private slot below as its own test case. The helpers used here (start, app,
// bar, label, nameField, saveButton and m_folder) come from WindowTest and the included support
// headers.
class TestWindows : public WindowTest {
    Q_OBJECT

private slots:
    void homePageAndAbout();
    void aboutShowsAPathAsPlainText();
    void everyControlHasAnAccessibleName();
    void homePageFindsTheGuide_data();
    // Qt Test runs this once per row added in homePageFindsTheGuide_data, and QFETCH reads each
    // column by the name and type given to addColumn, so the two must match.
    void homePageFindsTheGuide();
};

void TestWindows::homePageAndAbout() {
    start();
    // Desktop::opened is the record the test reads back, so the home page action must hand over
    // exactly one URL, the home page.
    bar()->mHomePage->trigger();
    QCOMPARE(Desktop::opened(), QList<QUrl>{Desktop::homePage()});

    // Triggering About twice and then counting About top-level widgets shows that the second
    // trigger reuses the open window instead of creating another.
    bar()->mAbout->trigger();
    bar()->mAbout->trigger();
    About* about = app().aboutWindow();
    QVERIFY(about);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return qobject_cast<About*>(w); }), 1);
    QCOMPARE(about->windowTitle(), "About Kestrelvane");
    // The tooltip carries the database file path, and the accessible name must end with that same
    // path.
    QCOMPARE(label(about, "StaticText1")->toolTip(), m_folder->dbFile()); // where everything is kept
    QVERIFY(label(about, "StaticText1")->accessibleName().endsWith(m_folder->dbFile()));
    QCOMPARE(about->width(), 428);
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(about->minimumSize(), about->maximumSize()); // not resizable
    QCOMPARE(label(about, "stVersion")->text(), "Version: " + QCoreApplication::applicationVersion());
    // If the version were empty, the label would be just "Version: " and the check above would
    // still pass, so this guards against that case.
    QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
    QCOMPARE(label(about, "StaticText5")->text(), "Kestrelvane");
    QCOMPARE(label(about, "StaticText3")->text(), "by");
    QCOMPARE(label(about, "StaticText2")->geometry().left(), 9);
    QCOMPARE(label(about, "StaticText2")->width(), 400);
    QCOMPARE(label(about, "StaticText2")->foregroundRole(), QPalette::Link);
    // Read out whole, however the label shortens it.
    QCOMPARE(QAccessible::queryAccessibleInterface(label(about, "StaticText2"))->text(QAccessible::Name),
             Desktop::homePage().toString());

    // A press on the link and its release open the home page once.
    Desktop::clearOpened();
    // Earlier opens were cleared, so this checks that a press alone opens nothing and that only
    // the release opens the link, exactly once.
    QTest::mousePress(label(about, "StaticText2"), Qt::LeftButton);
    QVERIFY(Desktop::opened().isEmpty());
    QTest::mouseRelease(label(about, "StaticText2"), Qt::LeftButton);
    QCOMPARE(Desktop::opened(), QList<QUrl>{Desktop::homePage()});
}

void TestWindows::aboutShowsAPathAsPlainText() {
    // The path holds HTML tags. Comparing the text verbatim and requiring PlainText shows the tags
    // appear as characters and are not rendered as a heading.
    About about("/srv/<h1>HUGE</h1>/k.sqlite");
    QCOMPARE(label(&about, "StaticText1")->text(), "Everything is kept in /srv/<h1>HUGE</h1>/k.sqlite");
    QCOMPARE(label(&about, "StaticText1")->textFormat(), Qt::PlainText);
}

void TestWindows::everyControlHasAnAccessibleName() {
    start();
    OpenMain main(app());
    const QList<QWidget*> mainControls{main.pmCategory, main.NagList,   main.pbStart,    main.pbAdd,
                                       main.pbDelete,   main.tfSeconds, main.lbCountdown};
    NewCategory* dialog = app().openNewCategory();
    About* about = app().openAbout();
    Hint1* hint = app().openHint(main.window);
    QList<QWidget*> all = mainControls;
    all << main.window << dialog << nameField(dialog) << saveButton(dialog) << about << hint;
    // Every label in About is checked, so a label added later without a name makes this test fail.
    for (QWidget* w : about->findChildren<QLabel*>())
        all << w;
    // As a screen reader reads them: through the accessibility interface, not the widget's own property.
    for (QWidget* w : all) {
        const QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(iface, qPrintable(w->objectName()));
        // The failure message is the widget's objectName, which names the offending control.
        // Trimming makes a name of only spaces count as empty.
        QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(w->objectName()));
    }
}

void TestWindows::homePageFindsTheGuide_data() {
    QTest::addColumn<QStringList>("guides"); // where copies of the guide lie, from the test folder
    QTest::addColumn<QString>("found");
    // Each row gives the guide files to create, relative to the test folder, and the one homePage
    // should point to.
    QTest::newRow("beside the program") << QStringList{"bin/Kestrelvane-guide.html"} << "bin/Kestrelvane-guide.html";
    QTest::newRow("installed") << QStringList{"share/kestrelvane/Kestrelvane-guide.html"}
                               << "share/kestrelvane/Kestrelvane-guide.html";
    QTest::newRow("beside wins") << QStringList{"bin/Kestrelvane-guide.html",
                                                "share/kestrelvane/Kestrelvane-guide.html"}
                                 << "bin/Kestrelvane-guide.html";
    // With no guide on disk, homePage still points beside the program.
    QTest::newRow("none: beside, as the build leaves it") << QStringList{} << "bin/Kestrelvane-guide.html";
}

void TestWindows::homePageFindsTheGuide() {
    QFETCH(QStringList, guides);
    QFETCH(QString, found);
    const QDir root(m_folder->path());
    // bin is always created because the program folder is set to it, even in the row with no
    // guides.
    QVERIFY(root.mkpath("bin"));
    for (const QString& guide : guides) {
        QVERIFY(root.mkpath(QFileInfo(root.filePath(guide)).path()));
        QFile f(root.filePath(guide));
        // An empty file is enough, since only its presence is checked.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    ProgramFolder::set(root.filePath("bin"));
    // The expected result is a local file URL for the path chosen by the row.
    QCOMPARE(Desktop::homePage(), QUrl::fromLocalFile(root.filePath(found)));
}

KESTRELVANE_TEST_MAIN(TestWindows)
#include "tst_windows.moc"
