#pragma once

#include <QWidget>

class QLabel;

// The About window: name, byline, tagline, the home page as a link, the version and a notice.
class About : public QWidget {
    Q_OBJECT

public:
    explicit About(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(About)

    void Event_Open();
    // Names the file everything is kept in.
    void setDatabaseFile(const QString& file);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StaticText2_MouseUp();

    QLabel* StaticText5;
    QLabel* StaticText3;
    QLabel* StaticText4;
    QLabel* StaticText6;
    QLabel* StaticText2;
    QLabel* stVersion;
    QLabel* StaticText1;
};
