#include "About.h"

#include "platform/Desktop.h"
#include "widgets/DialogLikeWindow.h"
#include "widgets/WindowRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {
QLabel* addLabel(QWidget* window, const char* name, const QRect& rect, int pointSize, const QString& text) {
    auto* label = new QLabel(text, window);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font(QStringLiteral("Geneva"));
    font.setPointSize(pointSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // The database's path is a folder name of anyone's choosing, never markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

About::About(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint) {
    dialoglike::makeDialogLike(this);
    setWindowTitle(QStringLiteral("About Kestrelvane"));
    setFixedSize(kDesignSize);

    StaticText5 = addLabel(this, "StaticText5", {9, 14, 400, 39}, 24, QStringLiteral("Kestrelvane"));
    StaticText3 = addLabel(this, "StaticText3", {9, 56, 400, 20}, 10, QStringLiteral("by"));
    StaticText4 = addLabel(this, "StaticText4", {9, 78, 400, 45}, 24, QStringLiteral("The Kestrelvane team"));
    StaticText6 = addLabel(this, "StaticText6", {20, 126, 389, 25}, 10,
                           QStringLiteral("Your trading rules, spoken while you trade."));
    const QString address = Desktop::homePage().toString();
    StaticText2 = addLabel(this, "StaticText2", {9, 157, 400, 31}, 12, QString());
    StaticText2->setText(StaticText2->fontMetrics().elidedText(address, Qt::ElideMiddle, StaticText2->width()));
    StaticText2->setToolTip(address);
    // The whole address, which the label may show shortened; what it is goes into the description.
    StaticText2->setAccessibleName(address);
    StaticText2->setAccessibleDescription(QStringLiteral("Home page"));
    QPalette link = StaticText2->palette();
    link.setColor(QPalette::WindowText, QColor(0x0a, 0x1a, 0xff));
    StaticText2->setPalette(link);
    StaticText2->installEventFilter(this);
    stVersion = addLabel(this, "stVersion", {9, 198, 400, 15}, 10, QStringLiteral("Version"));
    StaticText1 = addLabel(this, "StaticText1", {9, 227, 400, 15}, 10,
                           QStringLiteral("Kestrelvane keeps everything in one file beside the program."));
}

void About::setDatabaseFile(const QString& file) {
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
    centerOnScreen(this);
}

bool About::StaticText2_MouseDown() {
    return true;
}

void About::StaticText2_MouseUp() {
    Desktop::openUrl(Desktop::homePage());
}

bool About::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == StaticText2 && (press || event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (press)
            return StaticText2_MouseDown();
        StaticText2_MouseUp();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
