#pragma once

#include <QDialog>

class QLabel;

// The About window: name, byline, tagline, the home page as a link, the version and a notice.
class About : public QDialog {
    Q_OBJECT

public:
    // databaseFile: the file everything is kept in, which the window names.
    explicit About(const QString& databaseFile, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(About)

    void Event_Open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StaticText2_MouseUp();
    void showDatabaseFile(const QString& file);
    // "Version: " and the program's version.
    static QString versionText();

    QLabel* StaticText5;
    QLabel* StaticText3;
    QLabel* StaticText4;
    QLabel* StaticText6;
    QLabel* StaticText2;
    QLabel* stVersion;
    QLabel* StaticText1;
};
