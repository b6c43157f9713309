#pragma once

#include <QString>

class QWidget;

// The save-file and open-file dialogs. Tests script the next answer instead of a dialog appearing.
class FileDialog {
public:
    // The chosen file, or an empty text when the user cancelled.
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                                   const QString& filter);
    // The file chosen to be read, or an empty text when the user cancelled.
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& filter);

    // Test seam: while scripted no dialog appears; the next call returns the scripted name, or cancels
    // when none was set. The last suggested name is kept for the test to read.
    static void setScripted(bool scripted);
    static void setNextFileName(const QString& fileName);
    static QString lastSuggestedName();
};
