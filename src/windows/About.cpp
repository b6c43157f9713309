#include "About.h"

#include "platform/Desktop.h"
#include "widgets/DesignUnits.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
// The labels' designed column at the design font (widgets/DesignUnits.h), and the window's margins around it.
constexpr int kColumnWidth = 400;
constexpr QMargins kMargins{9, 14, 19, 18};

// A label of the column: its designed height is the least it gets, its font's height the least it needs.
QLabel* addLabel(QWidget* window, QVBoxLayout* column, const char* name, int height, int pointSize,
                 const QString& text) {
    auto* label = new QLabel(text, window);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The designed family, which the desktop replaces by its own sans-serif where it lacks it.
    label->setFont(design::font(window, QStringLiteral("Geneva"), pointSize));
    label->setMinimumHeight(height);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // The database's path is a folder name of anyone's choosing, never markup.
    label->setTextFormat(Qt::PlainText);
    column->addWidget(label);
    return label;
}
} // namespace

About::About(const QString& databaseFile, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint) {
    setWindowTitle(QStringLiteral("About Kestrelvane"));

    // The labels top to bottom with the designed gaps between them; the window takes the size they need and
    // keeps it.
    auto* column = new QVBoxLayout(this);
    const auto designed = [this](int pixels) { return design::pixels(this, pixels); };
    column->setContentsMargins(design::margins(this, kMargins));
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    StaticText5 = addLabel(this, column, "StaticText5", 39, 24, QStringLiteral("Kestrelvane"));
    column->addSpacing(designed(3));
    StaticText3 = addLabel(this, column, "StaticText3", 20, 10, QStringLiteral("by"));
    column->addSpacing(designed(2));
    StaticText4 = addLabel(this, column, "StaticText4", 45, 24, QStringLiteral("The Kestrelvane team"));
    column->addSpacing(designed(3));
    StaticText6 =
        addLabel(this, column, "StaticText6", 25, 10, QStringLiteral("Your trading rules, spoken while you trade."));
    column->addSpacing(designed(6));
    const QString address = Desktop::homePage().toString();
    StaticText2 = addLabel(this, column, "StaticText2", 31, 12, QString());
    StaticText2->setToolTip(address);
    // The whole address, which the label may show shortened; what it is goes into the description.
    StaticText2->setAccessibleName(address);
    StaticText2->setAccessibleDescription(QStringLiteral("Home page"));
    // The theme's own link colour, readable on the theme's background, light or dark.
    StaticText2->setForegroundRole(QPalette::Link);
    StaticText2->installEventFilter(this);
    column->addSpacing(designed(10));
    stVersion = addLabel(this, column, "stVersion", 15, 10, QStringLiteral("Version"));
    column->addSpacing(designed(14));
    StaticText1 = addLabel(this, column, "StaticText1", 15, 10,
                           QStringLiteral("Kestrelvane keeps everything in one file beside the program."));

    // As wide as designed, or as the widest text that is shown whole needs; the address and the file's path
    // are shortened to it.
    int width = designed(kColumnWidth);
    for (const QLabel* label : {StaticText5, StaticText3, StaticText4, StaticText6})
        width = std::max(width, label->sizeHint().width());
    width = std::max(width, stVersion->fontMetrics().horizontalAdvance(QStringLiteral("Version: ") +
                                                                       QCoreApplication::applicationVersion()));
    for (QLabel* label : findChildren<QLabel*>())
        label->setFixedWidth(width);
    StaticText2->setText(StaticText2->fontMetrics().elidedText(address, Qt::ElideMiddle, width));
    showDatabaseFile(databaseFile);
}

void About::showDatabaseFile(const QString& file) {
    // The home folder as ~, and the middle of a long path elided, so that the file's name always shows.
    QString path = QDir::toNativeSeparators(file);
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    if (home.size() > 1 && path.startsWith(home + QDir::separator()))
        path = QLatin1Char('~') + path.mid(home.size());
    const QString lead = QStringLiteral("Everything is kept in ");
    const QFontMetrics metrics = StaticText1->fontMetrics();
    const int room = StaticText1->width() - metrics.horizontalAdvance(lead);
    StaticText1->setText(lead + metrics.elidedText(path, Qt::ElideMiddle, room));
    StaticText1->setToolTip(QDir::toNativeSeparators(file));
    StaticText1->setAccessibleName(lead + QDir::toNativeSeparators(file));
}

void About::Event_Open() {
    stVersion->setText(QStringLiteral("Version: ") + QCoreApplication::applicationVersion());
}

void About::StaticText2_MouseUp() {
    Desktop::openUrl(Desktop::homePage());
}

bool About::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == StaticText2 && (press || event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (press)
            return true; // the link takes the press, so that the release comes to it too
        StaticText2_MouseUp();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
