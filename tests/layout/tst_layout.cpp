// The windows laid out for the desktop they open on: every text shown whole at other fonts and in every language,
// nothing overlapping, Arabic mirrored, the main window kept on a screen, the palette's colours, dialogs over the
// window they came from, and Escape leaving a category window. Run on a small primary screen (800x600) with a
// larger one to its right.
#include "app/App.h"
#include "app/Translations.h"
#include "categories/EditCategory.h"
#include "categories/NewCategory.h"
#include "cycle/NextReminder.h"
#include "main_window/Main.h"
#include "main_window/ReminderDelegate.h"
#include "main_window/WindowGeometry.h"
#include "menus/MenuBar1.h"
#include "platform/MessageBox.h"
#include "reminder_list/ReminderModel.h"
#include "support/Catalogue.h"
#include "support/MainWindowFixture.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"
#include "support/WindowTest.h"
#include "windows/About.h"
#include "windows/Hint1.h"

#include <memory>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QWindow>

using namespace testsupport;

namespace {

const QRect kSmall(0, 0, 800, 600);
const QRect kSecond(800, 0, 1024, 768);

// Every control of a window that shows a text or takes one, with the text it must show whole.
struct Shown {
    QWidget* widget;
    QString text;
};

QList<Shown> shownTexts(const OpenMain& main) {
    QList<Shown> shown{{main.pbAdd, main.pbAdd->text()},
                       {main.pbDelete, main.pbDelete->text()},
                       {main.pbStart, main.pbStart->text()},
                       {main.pbStart, QCoreApplication::translate("Main", "Stop", "speaking")},
                       {main.lbRemind, main.lbRemind->text()},
                       {main.lbSeconds, main.lbSeconds->text()},
                       {main.lbCountdown, main.lbCountdown->text()},
                       {main.tfSeconds, QStringLiteral("999")},
                       {main.pmCategory, main.pmCategory->currentText()}};
    // A count of each plural form of the shipped languages, at its widest.
    for (const int seconds : {1, 2, 5, 21, 101, 102, 103, 111, 998})
        shown.append({main.lbCountdown, cycle::countdownText(seconds)});
    return shown;
}

// What a control's text needs beside it: a button's and a field's own margins, as the style draws them.
int textRoom(const QWidget* widget, const QString& text) {
    int room = widget->fontMetrics().horizontalAdvance(text);
    if (qobject_cast<const QPushButton*>(widget))
        room += 2 * widget->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget);
    return room;
}

// Checks that each text fits its control and no two controls overlap; the first failure, or empty.
QString misfits(const QList<Shown>& shown, const QList<QWidget*>& controls) {
    for (const Shown& s : shown) {
        if (s.widget->width() < textRoom(s.widget, s.text))
            return QStringLiteral("%1 is %2 wide for \"%3\"")
                .arg(s.widget->objectName())
                .arg(s.widget->width())
                .arg(s.text);
        if (s.widget->height() < s.widget->fontMetrics().height())
            return QStringLiteral("%1 is %2 high").arg(s.widget->objectName()).arg(s.widget->height());
    }
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            const QRect a(controls[i]->mapToGlobal(QPoint()), controls[i]->size());
            const QRect b(controls[j]->mapToGlobal(QPoint()), controls[j]->size());
            if (a.intersects(b))
                return controls[i]->objectName() + QStringLiteral(" overlaps ") + controls[j]->objectName();
        }
    }
    return {};
}

QList<QWidget*> controlsOf(const OpenMain& main) {
    return {main.pmCategory, main.pbAdd,     main.pbDelete,  main.pbStart,    main.NagList,
            main.lbRemind,   main.tfSeconds, main.lbSeconds, main.lbCountdown};
}

QRect onScreen(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint()), widget->size()};
}

// The shipped languages, and English (empty), as data rows at the default font and at 14 pt.
void languageRows() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pointSize");
    for (const QString& language : QStringList{QString()} + translatedLanguages()) {
        const QString name = language.isEmpty() ? QStringLiteral("en") : language;
        QTest::newRow(qPrintable(name + QStringLiteral(", default font"))) << language << 0;
        QTest::newRow(qPrintable(name + QStringLiteral(", 14 pt"))) << language << 14;
    }
}

// Whether the desktop has a font for the language's script; without one Qt draws boxes, which measure nothing.
bool hasGlyphsFor(const QString& language) {
    const QHash<QString, QFontDatabase::WritingSystem> scripts{
        {QStringLiteral("ja"), QFontDatabase::Japanese},
        {QStringLiteral("zh_CN"), QFontDatabase::SimplifiedChinese},
        {QStringLiteral("ar"), QFontDatabase::Arabic},
        {QStringLiteral("ru"), QFontDatabase::Cyrillic}};
    return !scripts.contains(language) || !QFontDatabase::families(scripts.value(language)).isEmpty();
}

QPalette darkPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    return dark;
}

} // namespace

class TestLayout : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();

    void textsFitAndNothingOverlaps_data();
    void textsFitAndNothingOverlaps();
    void mainWindowFitsEachLanguage_data();
    void mainWindowFitsEachLanguage();
    void arabicLaysTheWindowsOutMirrored();
    void menusKeepTheirMnemonicsApart_data();
    void menusKeepTheirMnemonicsApart();
    void questionBoxFitsEachLanguage_data();
    void questionBoxFitsEachLanguage();
    void listAndButtonsFollowTheWindow();
    void listColumnsAsDesigned();
    void categoryWindowFitsItsText_data();
    void categoryWindowFitsItsText();
    void aboutAndHintShowTheirWholeText_data();
    void aboutAndHintShowTheirWholeText();
    void mainWindowLiesOnTheSmallScreen();
    void keptOnScreen_data();
    void keptOnScreen();
    void storedGeometryOpensOnAScreen_data();
    void storedGeometryOpensOnAScreen();
    void aboutTakesThePalettesColours_data();
    void aboutTakesThePalettesColours();
    void windowsOpenOverTheirOpener_data();
    void windowsOpenOverTheirOpener();
    void mainWindowOpensAtItsOwnPlace();
    void escapeLeavesACategoryWindow_data();
    void escapeLeavesACategoryWindow();

private:
    void cleanupTest() override;
    // The application's font at the given size; 0: as the platform gives it.
    void useFont(int pointSize);
    // The program as a start on a desktop in that language (empty: English) makes it: the catalogues installed
    // before the owner builds its menus. False where the desktop has no font for the language's script.
    bool useLanguage(const QString& language);
    // The data row's language and font, as above.
    bool useRow();

    QFont m_font;
    QPalette m_palette;
    std::unique_ptr<Translations> m_translations;
    QString m_language;
};

namespace {
const char* const kNoFont = "the desktop has no font for this language's script; scripts/setup.sh installs one";
}

void TestLayout::initTestCase() {
    m_font = QApplication::font();
    m_palette = QApplication::palette();
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kSmall);
    QVERIFY(std::any_of(screens.begin(), screens.end(), [](const QScreen* s) { return s->geometry() == kSecond; }));
}

void TestLayout::cleanupTest() {
    closeAll();
    m_translations.reset();
    m_language.clear();
    QApplication::setFont(m_font);
    QApplication::setPalette(m_palette);
}

void TestLayout::useFont(int pointSize) {
    QFont font = m_font;
    if (pointSize > 0)
        font.setPointSize(pointSize);
    QApplication::setFont(font);
}

bool TestLayout::useLanguage(const QString& language) {
    if (!hasGlyphsFor(language))
        return false;
    m_language = language;
    m_translations.reset();
    if (!language.isEmpty())
        m_translations =
            std::make_unique<Translations>(QStringList{language}, QStringLiteral(KESTRELVANE_TRANSLATIONS_DIR));
    m_app = std::make_unique<App>(m_folder->context());
    return true;
}

bool TestLayout::useRow() {
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    useFont(pointSize);
    return useLanguage(language);
}

void TestLayout::textsFitAndNothingOverlaps_data() {
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("category");
    QTest::newRow("default font") << 0 << "Trading Reminders";
    QTest::newRow("14 pt") << 14 << "Trading Reminders";
    QTest::newRow("14 pt, a long category name") << 14 << "Opening hour, London session";
}

void TestLayout::textsFitAndNothingOverlaps() {
    QFETCH(int, pointSize);
    QFETCH(QString, category);
    VERIFY_OK(Peek(m_folder->dbFile()).exec("UPDATE Category SET Name = ?", {category}));
    useFont(pointSize);
    OpenMain main(app());
    QCOMPARE(main.pmCategory->currentText(), category);
    QString misfit = misfits(shownTexts(main), controlsOf(main));
    QVERIFY2(misfit.isEmpty(), qPrintable(misfit));

    // Made as small as it goes, the window still shows every text whole.
    main->setContentGeometry(QRect(50, 50, 10, 10));
    QTRY_COMPARE(main->contentGeometry().size(), main->centralWidget()->minimumSizeHint());
    misfit = misfits(shownTexts(main), controlsOf(main));
    QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    QVERIFY(main->centralWidget()->width() < Main::kDesignSize.width());
}

void TestLayout::mainWindowFitsEachLanguage_data() {
    languageRows();
}

void TestLayout::mainWindowFitsEachLanguage() {
    if (!useRow())
        QSKIP(kNoFont);
    const QString language = m_language;
    OpenMain main(app());
    // In the language: the buttons as its catalogue has them, the stored category as the user made it.
    if (!language.isEmpty()) {
        QCOMPARE(main.pbAdd->text(), translationIn(language, QStringLiteral("Add"), QStringLiteral("reminder")));
        QCOMPARE(main.lbRemind->text(), translationIn(language, QStringLiteral("Remind every")));
        QCOMPARE(app().menuBar1().FileMenu->title(), translationIn(language, QStringLiteral("&File")));
    }
    QCOMPARE(main.pmCategory->currentText(), QStringLiteral("Trading Reminders"));
    QString misfit = misfits(shownTexts(main), controlsOf(main));
    QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    // Made as small as it goes, it still shows every text whole, and fits the 800 x 600 screen with its frame.
    main->setContentGeometry(QRect(50, 50, 10, 10));
    QTRY_COMPARE(main->contentGeometry().size(), main->centralWidget()->minimumSizeHint());
    misfit = misfits(shownTexts(main), controlsOf(main));
    QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(
        main->frameGeometry().width() <= area.width() && main->frameGeometry().height() <= area.height(),
        qPrintable(QStringLiteral("%1 x %2").arg(main->frameGeometry().width()).arg(main->frameGeometry().height())));
    // The list's headings whole.
    const QHeaderView* header = main.NagList->horizontalHeader();
    for (const int column : {ReminderModel::OnColumn, ReminderModel::OrderColumn}) {
        const QString heading = main.NagList->model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(header->sectionSize(column) >= header->fontMetrics().horizontalAdvance(heading), qPrintable(heading));
    }
}

void TestLayout::arabicLaysTheWindowsOutMirrored() {
    if (!useLanguage(QStringLiteral("ar")))
        QSKIP(kNoFont);
    // The user's reminders in either script: an Arabic one second.
    const QString arabic = QStringLiteral("خطط لصفقتك، ونفّذ خطتك.");
    VERIFY_OK(m_peek->exec("UPDATE Nag SET Reminder = ? WHERE ID = 2", {arabic}));
    OpenMain main(app());
    QCOMPARE(main->layoutDirection(), Qt::RightToLeft);
    const auto x = [](const QWidget* w) { return w->mapToGlobal(QPoint()).x(); };
    // The selector at the right, Start at the left edge; the interval row at the right, the countdown at the left.
    QVERIFY(x(main.pbStart) < x(main.pbAdd));
    QVERIFY(x(main.pbAdd) < x(main.pmCategory));
    QVERIFY(x(main.lbCountdown) < x(main.tfSeconds));
    QVERIFY(x(main.tfSeconds) < x(main.lbRemind));
    // The list reads from the right: the switch, then the number, then the text.
    const QHeaderView* header = main.NagList->horizontalHeader();
    QVERIFY(header->sectionViewportPosition(ReminderModel::OnColumn) >
            header->sectionViewportPosition(ReminderModel::OrderColumn));
    QVERIFY(header->sectionViewportPosition(ReminderModel::OrderColumn) >
            header->sectionViewportPosition(ReminderModel::TextColumn));
    // Each reminder in its own direction (an English rule keeps its full stop at its end), all at the right edge.
    auto* delegate = qobject_cast<ReminderDelegate*>(main.NagList->itemDelegate());
    QVERIFY(delegate);
    for (const auto& [row, direction] : {std::pair{0, Qt::LeftToRight}, std::pair{1, Qt::RightToLeft}}) {
        QStyleOptionViewItem cell;
        cell.direction = main.NagList->layoutDirection();
        delegate->initStyleOption(&cell, main.NagList->model()->index(row, ReminderModel::TextColumn));
        QCOMPARE(cell.direction, direction);
        QVERIFY(QStyle::visualAlignment(cell.direction, cell.displayAlignment) & Qt::AlignRight);
    }
    QCOMPARE(main.NagList->model()->index(1, ReminderModel::TextColumn).data().toString(), arabic);
    // The countdown in Arabic with the desktop's digits as the catalogue writes them, the menus from the right.
    QCOMPARE(main.lbCountdown->text(), cycle::countdownText(0));
    QVERIFY(!main.lbCountdown->text().contains(QLatin1String("Next")));
    const QMenuBar* bar = main->menuBar();
    const QList<QAction*> titles = bar->actions();
    QVERIFY(bar->actionGeometry(titles.first()).x() > bar->actionGeometry(titles.last()).x());

    Hint1* hint = app().openHint(main.window);
    const QLabel* text = label(hint, "Label1");
    QCOMPARE(hint->layoutDirection(), Qt::RightToLeft);
    QVERIFY(QStyle::visualAlignment(text->layoutDirection(), text->alignment()) & Qt::AlignRight);
    QVERIFY(text->text().contains(
        translationIn(QStringLiteral("ar"), QStringLiteral("Start"), QStringLiteral("speaking"))));
    QCOMPARE(app().openAbout()->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(app().openNewCategory()->layoutDirection(), Qt::RightToLeft);
}

void TestLayout::menusKeepTheirMnemonicsApart_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : QStringList{QString()} + translatedLanguages())
        QTest::newRow(qPrintable(language.isEmpty() ? QStringLiteral("en") : language)) << language;
}

void TestLayout::menusKeepTheirMnemonicsApart() {
    // Alt and a letter must reach one title of the bar, and within an open menu one item.
    QFETCH(QString, language);
    if (!useLanguage(language))
        QSKIP(kNoFont);
    const auto clashes = [](const QList<QAction*>& actions) {
        QHash<QKeySequence, QString> taken;
        QStringList found;
        for (const QAction* action : actions) {
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            if (key.isEmpty())
                continue;
            if (taken.contains(key))
                found.append(taken.value(key) + QStringLiteral(" and ") + action->text());
            taken.insert(key, action->text());
        }
        return found.join(QStringLiteral("; "));
    };
    QList<QAction*> titles;
    for (QMenu* menu : bar()->menus()) {
        titles.append(menu->menuAction());
        QVERIFY2(clashes(menu->actions()).isEmpty(), qPrintable(clashes(menu->actions())));
    }
    QVERIFY2(clashes(titles).isEmpty(), qPrintable(clashes(titles)));
    QVERIFY(!QKeySequence::mnemonic(bar()->FileQuit->text()).isEmpty());
}

void TestLayout::questionBoxFitsEachLanguage_data() {
    languageRows();
}

void TestLayout::questionBoxFitsEachLanguage() {
    if (!useRow())
        QSKIP(kNoFont);
    const QString language = m_language;
    OpenMain main(app());
    const QString question = QCoreApplication::translate(
        "Main", "There are %n reminders in this category. Are you sure that you want to delete them?", nullptr, 12);
    const std::unique_ptr<QMessageBox> box = MessageBox::makeQuestion(main.window, question);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QCOMPARE(box->layoutDirection(), language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    // Qt's own buttons in the language too (its catalogue), each shown whole.
    // (Yes differs in every shipped language; No is No in Spanish and Italian too.)
    if (!language.isEmpty())
        QVERIFY2(box->button(QMessageBox::Yes)->text() != QLatin1String("&Yes"),
                 qPrintable(box->button(QMessageBox::Yes)->text()));
    for (const QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No}) {
        const QAbstractButton* button = box->button(which);
        const QString shown = QString(button->text()).remove(QLatin1Char('&'));
        QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(shown), qPrintable(shown));
    }
    // The question whole: every line of it.
    const QLabel* text = nullptr;
    for (const QLabel* l : box->findChildren<QLabel*>()) {
        if (l->text() == question)
            text = l;
    }
    QVERIFY(text);
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(box->frameGeometry()));
}

void TestLayout::listAndButtonsFollowTheWindow() {
    OpenMain main(app());
    main->setContentGeometry(QRect(20, 20, 907, 400));
    QTRY_COMPARE(main->centralWidget()->size(), QSize(907, 400));
    // Where each control is in the window's content, whichever widget holds it.
    const auto in = [&main](const QWidget* w) { return QRect(w->mapTo(main->centralWidget(), QPoint()), w->size()); };
    const auto placed = [&main, &in] {
        QList<QRect> rects;
        for (const QWidget* w : controlsOf(main))
            rects.append(in(w));
        return rects;
    };
    const QList<QRect> before = placed();
    main->setContentGeometry(QRect(20, 20, 1007, 450));
    QTRY_COMPARE(main->centralWidget()->size(), QSize(1007, 450));
    const QList<QRect> after = placed();
    const QList<QWidget*> controls = controlsOf(main);
    // The list takes the whole growth; the selector stays, Add, Delete and Start keep their distance to the right
    // edge, the interval row its distance to the bottom and the countdown to the bottom right corner.
    const QHash<QWidget*, QRect> expected{
        {main.NagList, before[4].adjusted(0, 0, 100, 50)}, {main.pmCategory, before[0]},
        {main.pbAdd, before[1].translated(100, 0)},        {main.pbDelete, before[2].translated(100, 0)},
        {main.pbStart, before[3].translated(100, 0)},      {main.lbRemind, before[5].translated(0, 50)},
        {main.tfSeconds, before[6].translated(0, 50)},     {main.lbSeconds, before[7].translated(0, 50)},
        {main.lbCountdown, before[8].translated(100, 50)},
    };
    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(after[i], expected.value(controls[i]));
    // Start at the right edge of the list, the countdown ending there too, the list between the rows.
    QCOMPARE(main.pbStart->geometry().right(), main.NagList->geometry().right());
    QCOMPARE(in(main.lbCountdown).right(), main.NagList->geometry().right());
    QCOMPARE(main.lbRemind->geometry().left(), main.NagList->geometry().left());
    QVERIFY(main.NagList->geometry().top() > main.pbStart->geometry().bottom());
    QVERIFY(main.NagList->geometry().bottom() < main.tfSeconds->geometry().top());
}

void TestLayout::listColumnsAsDesigned() {
    // "30,40,*" at the default font; a heading the font makes wider than its column widens it.
    for (const int pointSize : {0, 16}) {
        useFont(pointSize);
        OpenMain main(app());
        const QHeaderView* header = main.NagList->horizontalHeader();
        int room = 0;
        for (int column = 0; column < 2; ++column) {
            const QString heading = main.NagList->model()->headerData(column, Qt::Horizontal).toString();
            room = header->fontMetrics().horizontalAdvance(heading) +
                   2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            QCOMPARE(header->sectionSize(column), std::max(column == 0 ? 30 : 40, room));
        }
        if (pointSize == 0)
            QCOMPARE(header->sectionSize(0) + header->sectionSize(1), 70);
        QCOMPARE(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2),
                 main.NagList->viewport()->width());
        QVERIFY(main.NagList->verticalHeader()->defaultSectionSize() > main.NagList->fontMetrics().height());
        main.close();
    }
}

void TestLayout::categoryWindowFitsItsText_data() {
    languageRows();
    QTest::newRow("en, 20 pt") << QString() << 20;
}

void TestLayout::categoryWindowFitsItsText() {
    if (!useRow())
        QSKIP(kNoFont);
    const QString language = m_language;
    QFETCH(int, pointSize);
    start();
    NewCategory* dialog = app().openNewCategory();
    QLineEdit* name = nameField(dialog);
    QPushButton* save = saveButton(dialog);
    const QSize content = nameField(dialog)->parentWidget()->size();
    QVERIFY(content.width() >= CategoryDialog::kDesignSize.width());
    QVERIFY(content.height() >= CategoryDialog::kDesignSize.height());
    // The field along the top inside the margins, Save centred below it: at the default font as designed, at a
    // larger one with margins grown with it.
    if (pointSize == 0) {
        QCOMPARE(name->geometry().left(), 20);
        QCOMPARE(name->geometry().top(), 14);
    } else {
        QVERIFY(name->geometry().left() > 20);
        QVERIFY(name->geometry().top() > 14);
    }
    QCOMPARE(name->width(), content.width() - 2 * name->geometry().left());
    QVERIFY(std::abs(save->geometry().center().x() - name->geometry().center().x()) <= 1);
    QVERIFY(save->geometry().top() > name->geometry().bottom());
    QVERIFY(save->width() >= textRoom(save, save->text()));
    QVERIFY(name->height() >= name->fontMetrics().height());
    QVERIFY(nameField(dialog)->parentWidget()->rect().contains(save->geometry()));
    if (!language.isEmpty())
        QCOMPARE(save->text(), translationIn(language, QStringLiteral("Save")));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(dialog->frameGeometry()));

    // The window that renames a category, whose title is the longer one.
    EditCategory* edit = app().openEditCategory(1);
    QVERIFY(saveButton(edit)->width() >= textRoom(saveButton(edit), saveButton(edit)->text()));
    if (!language.isEmpty())
        QCOMPARE(edit->windowTitle(), translationIn(language, QStringLiteral("Change Category")));
}

void TestLayout::aboutAndHintShowTheirWholeText_data() {
    languageRows();
    QTest::newRow("en, 16 pt") << QString() << 16;
}

void TestLayout::aboutAndHintShowTheirWholeText() {
    if (!useRow())
        QSKIP(kNoFont);
    const QString language = m_language;
    QFETCH(int, pointSize);
    start();
    OpenMain main(app());
    About* about = app().openAbout();
    // The labels shown whole; the address and the file are shortened to the column by design.
    for (const char* name : {"StaticText5", "StaticText3", "StaticText4", "StaticText6", "stVersion"}) {
        const QLabel* shown = label(about, name);
        QVERIFY2(shown->width() >= shown->fontMetrics().horizontalAdvance(shown->text()), qPrintable(shown->text()));
        QVERIFY2(shown->height() >= shown->fontMetrics().height(), qPrintable(shown->text()));
    }
    QVERIFY(label(about, "StaticText2")->width() >=
            label(about, "StaticText2")->fontMetrics().horizontalAdvance(label(about, "StaticText2")->text()));
    const QList<QLabel*> labels = about->findChildren<QLabel*>();
    QList<QWidget*> widgets(labels.begin(), labels.end());
    const QString overlap = misfits({}, widgets);
    QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
    QVERIFY(about->rect().contains(label(about, "StaticText1")->geometry()));

    Hint1* hint = app().openHint(main.window);
    // Both paragraphs, every line: the label is as high as its wrapped text needs.
    QVERIFY(label(hint, "Label1")->height() >= label(hint, "Label1")->heightForWidth(label(hint, "Label1")->width()));
    QVERIFY(hint->rect().contains(label(hint, "Label1")->geometry()));
    if (pointSize == 0 && language.isEmpty()) {
        QCOMPARE(hint->size(), QSize(267, 144));
        QCOMPARE(about->width(), 428);
    }
    // On the small screen, with their frames.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(about->frameGeometry().width() <= area.width() && about->frameGeometry().height() <= area.height());
    QVERIFY(hint->frameGeometry().width() <= area.width() && hint->frameGeometry().height() <= area.height());
    if (!language.isEmpty()) {
        QCOMPARE(about->windowTitle(), translationIn(language, QStringLiteral("About Kestrelvane")));
        QCOMPARE(hint->windowTitle(), translationIn(language, QStringLiteral("Hint")));
    }
}

void TestLayout::mainWindowLiesOnTheSmallScreen() {
    // A new database stores the window at 100, 100, 915 x 600: too large for 800 x 600 with a frame and menus.
    OpenMain main(app());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(area.contains(main->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(main->frameGeometry().x())
                                                                  .arg(main->frameGeometry().y())
                                                                  .arg(main->frameGeometry().width())
                                                                  .arg(main->frameGeometry().height())));
    for (QWidget* control : controlsOf(main))
        QVERIFY2(area.contains(onScreen(control)), qPrintable(control->objectName()));
    // Reduced to the screen, so moved to its corner; the controls keep the room their texts need.
    QCOMPARE(main->contentGeometry().topLeft(), QPoint(0, 0));
    QVERIFY(main->contentGeometry().width() < 915);
    const QString misfit = misfits(shownTexts(main), controlsOf(main));
    QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
}

void TestLayout::keptOnScreen_data() {
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("expected");
    // Chrome: 4 on each side, 30 above (title and menu bar): a 100 x 100 content is a 108 x 138 window.
    QTest::newRow("wholly on the small screen") << QRect(100, 100, 100, 100) << QRect(100, 100, 100, 100);
    QTest::newRow("past the right edge: moved left") << QRect(720, 100, 100, 100) << QRect(692, 100, 100, 100);
    QTest::newRow("past the bottom: moved up") << QRect(100, 500, 100, 100) << QRect(100, 466, 100, 100);
    QTest::newRow("on the second screen: kept") << QRect(900, 600, 100, 100) << QRect(900, 600, 100, 100);
    QTest::newRow("straddling, mostly on the second") << QRect(780, 10, 100, 100) << QRect(800, 10, 100, 100);
    QTest::newRow("straddling, mostly on the small") << QRect(720, 10, 100, 100) << QRect(692, 10, 100, 100);
    QTest::newRow("off every screen: onto the primary") << QRect(5000, 3000, 100, 100) << QRect(692, 466, 100, 100);
    QTest::newRow("above and left of every screen") << QRect(-500, -400, 100, 100) << QRect(0, 0, 100, 100);
    QTest::newRow("larger than the small screen: reduced") << QRect(0, 0, 1000, 4000) << QRect(0, 0, 792, 566);
    QTest::newRow("larger than the second screen: reduced to it")
        << QRect(1000, 50, 5000, 4000) << QRect(800, 0, 1016, 734);
    QTest::newRow("wider only: reduced in width, kept in height")
        << QRect(900, 100, 1500, 300) << QRect(800, 100, 1016, 300);
}

void TestLayout::keptOnScreen() {
    QFETCH(QRect, stored);
    QFETCH(QRect, expected);
    const QMargins chrome(4, 30, 4, 4);
    QCOMPARE(::keptOnScreen(stored, chrome, {kSmall, kSecond}), expected);
    // No screen at all (none reported yet): as it is.
    QCOMPARE(::keptOnScreen(stored, chrome, {}), stored);
}

void TestLayout::storedGeometryOpensOnAScreen_data() {
    QTest::addColumn<QList<int>>("stored"); // top, left, height, width
    QTest::addColumn<QRect>("screen");
    QTest::newRow("a second monitor since unplugged") << QList<int>{100, 2500, 500, 700} << kSmall;
    QTest::newRow("5000 x 4000 over both: on the one it covers most") << QList<int>{100, 100, 4000, 5000} << kSecond;
    QTest::newRow("5000 x 4000 from the small one's corner") << QList<int>{10, 10, 4000, 700} << kSmall;
    QTest::newRow("on the second screen") << QList<int>{100, 1000, 500, 700} << kSecond;
    QTest::newRow("too large for the second screen") << QList<int>{50, 900, 4000, 5000} << kSecond;
    QTest::newRow("nothing stored") << QList<int>{0, 0, 0, 0} << kSmall;
}

void TestLayout::storedGeometryOpensOnAScreen() {
    QFETCH(QList<int>, stored);
    QFETCH(QRect, screen);
    QVERIFY(Peek(m_folder->dbFile())
                .exec("UPDATE Settings SET MainTop = ?, MainLeft = ?, MainHeight = ?, MainWidth = ?",
                      {stored[0], stored[1], stored[2], stored[3]}));
    OpenMain main(app());
    QVERIFY(screen.contains(main->frameGeometry()));
    for (QWidget* control : controlsOf(main))
        QVERIFY2(screen.contains(onScreen(control)), qPrintable(control->objectName()));
    // Where the stored place fits, it is kept.
    if (stored[0] == 100 && stored[1] == 1000)
        QCOMPARE(main->contentGeometry(), QRect(1000, 100, 700, 500));
}

void TestLayout::aboutTakesThePalettesColours_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestLayout::aboutTakesThePalettesColours() {
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(darkPalette());
    const QPalette palette = QApplication::palette();
    start();
    About* about = app().openAbout();
    const QLabel* link = label(about, "StaticText2");
    for (const QLabel* each : about->findChildren<QLabel*>()) {
        const QColor shown = each->palette().color(each->foregroundRole());
        const QColor wanted = palette.color(each == link ? QPalette::Link : QPalette::WindowText);
        QCOMPARE(shown, wanted);
        QVERIFY(!each->testAttribute(Qt::WA_SetPalette));
    }
    QCOMPARE(about->palette().color(QPalette::Window), palette.color(QPalette::Window));

    // A palette changed while the window is open (the desktop switching to dark) reaches it.
    QApplication::setPalette(dark ? m_palette : darkPalette());
    QTRY_COMPARE(link->palette().color(link->foregroundRole()), QApplication::palette().color(QPalette::Link));
    QTRY_COMPARE(label(about, "StaticText5")->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
}

void TestLayout::windowsOpenOverTheirOpener_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("New Category") << "new";
    QTest::newRow("Change Category") << "change";
    QTest::newRow("About") << "about";
    QTest::newRow("Hint") << "hint";
}

void TestLayout::windowsOpenOverTheirOpener() {
    QFETCH(QString, window);
    start();
    OpenMain main(app());
    // The main window on the second screen, where no window is placed by default.
    main->setContentGeometry(QRect(1000, 100, 700, 450));
    QVERIFY(inFront(main.window));
    QWidget* opened = nullptr;
    if (window == "new") {
        bar()->mNewCategory->trigger();
        opened = app().newCategoryWindow();
    } else if (window == "change") {
        bar()->mChangeCategory->trigger();
        opened = app().editCategoryWindow();
    } else if (window == "about") {
        bar()->mAbout->trigger();
        opened = app().aboutWindow();
    } else {
        opened = app().openHint(main.window);
    }
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QCOMPARE(opened->windowHandle()->transientParent(), main->windowHandle());
    const QPoint offset = opened->frameGeometry().center() - main->frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

void TestLayout::mainWindowOpensAtItsOwnPlace() {
    // Saving a new category while the main window is closed opens it from the category window: at its stored
    // place, not over the category window nor as a window of it.
    QVERIFY(Peek(m_folder->dbFile())
                .exec("UPDATE Settings SET MainTop = 100, MainLeft = 1000, MainHeight = 450, MainWidth = 700"));
    start();
    app().mainWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!app().mainWindow());
    bar()->mNewCategory->trigger();
    NewCategory* dialog = app().newCategoryWindow();
    QVERIFY(inFront(dialog));
    QTest::keyClicks(nameField(dialog), "New");
    QTest::keyClick(nameField(dialog), Qt::Key_Return);
    Main* main = app().mainWindow();
    QVERIFY(main);
    QCOMPARE(main->contentGeometry(), QRect(1000, 100, 700, 450));
    QVERIFY(!main->windowHandle()->transientParent());
}

void TestLayout::escapeLeavesACategoryWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("New Category") << "new";
    QTest::newRow("Change Category") << "change";
}

void TestLayout::escapeLeavesACategoryWindow() {
    QFETCH(QString, window);
    Peek peek(m_folder->dbFile());
    const QList<QVariantList> before = peek.rows("SELECT ID, Name FROM Category ORDER BY ID");
    start();
    OpenMain main(app());
    QVERIFY(inFront(main.window));
    const auto open = [this, &window]() -> QPointer<CategoryDialog> {
        if (window == "new") {
            bar()->mNewCategory->trigger();
            return app().newCategoryWindow();
        }
        bar()->mChangeCategory->trigger();
        return app().editCategoryWindow();
    };
    QPointer<CategoryDialog> dialog = open();
    QVERIFY(dialog);
    QLineEdit* name = nameField(dialog);
    name->selectAll();
    QTest::keyClicks(name, "Typed, never saved");
    QTest::keyClick(name, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
    QCOMPARE(peek.rows("SELECT ID, Name FROM Category ORDER BY ID"), before);
    QCOMPARE(categoryNames(main.window), (QStringList{"Trading Reminders"}));

    // Opened again, the window starts afresh; Return still saves.
    dialog = open();
    QVERIFY(dialog);
    name = nameField(dialog);
    QCOMPARE(name->text(), window == "new" ? QString() : QStringLiteral("Trading Reminders"));
    name->selectAll();
    QTest::keyClicks(name, "Saved");
    QTest::keyClick(name, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
    QVERIFY(categoryNames(main.window).contains("Saved"));
}

KESTRELVANE_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
