#pragma once

#include <QApplication>

// The application object: finds the program folder, makes sure the database file can be used, then shows
// the main window. Owns the run as a whole.
class App : public QApplication {
    Q_OBJECT

public:
    App(int& argc, char** argv);
    Q_DISABLE_COPY_MOVE(App)

    // Starts the event loop with the start sequence as its first event; returns the exit code.
    int run();

    void Event_Open();

    // Opens the database file, or creates it when it does not exist. False when it cannot be used.
    bool OpenDB();
    // Creates fGlobalDB with its schema and seed rows; on failure tells the user and quits.
    bool CreateDatabase();

    // True once the program was told to quit (a failed start); tests read it.
    bool quitRequested() const { return m_quitRequested; }

    static App* instance() { return static_cast<App*>(QCoreApplication::instance()); }

private:
    void Quit();

    bool m_quitRequested = false;
};
