/*
 * Makes a start as the program makes it: the start decides, and only the outcome Run gets an owner
 * that answers later starts and opens the main window.
 */
#include "StartedProgram.h"

testsupport::StartedProgram testsupport::startProgram() {
    StartUp start;
    StartedProgram started;
    started.outcome = start.run();
    started.context = start.context();
    if (started.outcome == StartUp::Outcome::Run) {
        started.app = std::make_unique<App>(start.context());
        started.app->answerOtherStarts(start.takeInstance());
        started.app->openMainWindow();
    }
    return started;
}
