#include "App.h"

#include "code.h"
#include "main_window/Main.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "store/DatabaseFile.h"
#include "windows/WindowRegistry.h"

#include <exception>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

App::App(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kestrelvane"));
    setApplicationDisplayName(QStringLiteral("Kestrelvane"));
    setApplicationVersion(QStringLiteral(KESTRELVANE_VERSION));
}

int App::run() {
    QTimer::singleShot(0, this, &App::Event_Open);
    return exec();
}

void App::Event_Open() {
    m_quitRequested = false;
    code::AppDataFolder = ProgramFolder::path();

    if (OpenDB()) {
        showWindow<Main>();
        return;
    }
    if (m_quitRequested)
        return; // OpenDB has told the user already
    MessageBox::information(nullptr, QStringLiteral("Can't open database file."));
    Quit();
}

bool App::OpenDB() {
    try {
        const QFileInfo folder(code::AppDataFolder);
        if (!folder.isDir()) {
            MessageBox::information(nullptr, QStringLiteral("Can't access Kestrelvane.sqlite database file."));
            Quit();
            return false;
        }
        const QString file = QDir(folder.absoluteFilePath()).filePath(QString::fromLatin1(store::kDatabaseFileName));
        if (QFileInfo::exists(file)) {
            code::fGlobalDB = file;
            if (!store::isReadableDatabase(file))
                return false;
            code::FirstRun = false;
            return true;
        }
        code::FirstRun = true;
        code::fGlobalDB = file;
        return CreateDatabase();
    } catch (const std::exception&) {
        MessageBox::information(nullptr, QStringLiteral("An error occurred in App.OpenDB"));
        return false;
    }
}

bool App::CreateDatabase() {
    if (store::createDatabase(code::fGlobalDB, nullptr))
        return true;
    MessageBox::information(nullptr, QStringLiteral("Can't create database file. Make sure you have the program "
                                                    "installed in a folder where files can be created."));
    Quit();
    return false;
}

void App::Quit() {
    m_quitRequested = true;
    // The event loop may not run yet when a test drives the start; exit() then does nothing.
    QCoreApplication::exit(1);
}
