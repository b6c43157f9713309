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
    setWindowTitle(tr("About Kestrelvane"));

    // The labels top to bottom with the designed gaps between them; the window takes the size they need and
    // keeps it.
    auto* column = new QVBoxLayout(this);
    const auto designed = [this](int pixels) { return design::pixels(this, pixels); };
    column->setContentsMargins(design::margins(this, kMargins));
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    StaticText5 = addLabel(this, column, "StaticText5", 39, 24, QStringLiteral("Kestrelvane"));
    column->addSpacing(designed(3));
    //: A line of its own between the program's name and "The Kestrelvane team": who made the program. Use what
    //: your language puts before a credit.
    StaticText3 = addLabel(this, column, "StaticText3", 20, 10, tr("by", "made by"));
    column->addSpacing(designed(2));
    //: The authors of the program.
    StaticText4 = addLabel(this, column, "StaticText4", 45, 24, tr("The Kestrelvane team"));
    column->addSpacing(designed(3));
    //: The program's one-line description.
    StaticText6 = addLabel(this, column, "StaticText6", 25, 10, tr("Your trading rules, spoken while you trade."));
    column->addSpacing(designed(6));
    const QString address = Desktop::homePage().toString();
    StaticText2 = addLabel(this, column, "StaticText2", 31, 12, QString());
    StaticText2->setToolTip(address);
    // The whole address, which the label may show shortened; what it is goes into the description.
    StaticText2->setAccessibleName(address);
    //: Read by screen readers: what the address is.
    StaticText2->setAccessibleDescription(tr("Home page"));
    // The theme's own link colour, readable on the theme's background, light or dark.
    StaticText2->setForegroundRole(QPalette::Link);
    StaticText2->installEventFilter(this);
    column->addSpacing(designed(10));
    //: Shown until the version number is known.
    stVersion = addLabel(this, column, "stVersion", 15, 10, tr("Version"));
    column->addSpacing(designed(14));
    //: Shown until the database file's path is known.
    StaticText1 = addLabel(this, column, "StaticText1", 15, 10,
                           tr("Kestrelvane keeps everything in one file beside the program."));

    // As wide as designed, or as the widest text that is shown whole needs; the address and the file's path
    // are shortened to it.
    int width = designed(kColumnWidth);
    for (const QLabel* label : {StaticText5, StaticText3, StaticText4, StaticText6})
        width = std::max(width, label->sizeHint().width());
    width = std::max(width, stVersion->fontMetrics().horizontalAdvance(versionText()));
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
    //: %1 is the database file's path, shortened in the middle to fit.
    const QString sentence = tr("Everything is kept in %1");
    const QFontMetrics metrics = StaticText1->fontMetrics();
    // The path gets the room the words around it leave, wherever the language puts it.
    const int room = StaticText1->width() - metrics.horizontalAdvance(QString(sentence).remove(QStringLiteral("%1")));
    StaticText1->setText(sentence.arg(metrics.elidedText(path, Qt::ElideMiddle, room)));
    StaticText1->setToolTip(QDir::toNativeSeparators(file));
    StaticText1->setAccessibleName(sentence.arg(QDir::toNativeSeparators(file)));
}

void About::Event_Open() {
    stVersion->setText(versionText());
}

QString About::versionText() {
    //: %1 is the version number.
    return tr("Version: %1").arg(QCoreApplication::applicationVersion());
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
