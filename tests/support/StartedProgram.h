#pragma once

#include "app/App.h"
#include "app/StartUp.h"

#include <memory>

class Main;

namespace testsupport {

// A start as the program makes it: the start's decision and, when the run goes on, the owner with the main
// window open and other starts answered. The owner goes, closing its windows, with the object.
struct StartedProgram {
    StartUp::Outcome outcome = StartUp::Outcome::Failed;
    code::RunContext context;
    std::unique_ptr<App> app;

    Main* main() const { return app ? app->mainWindow() : nullptr; }
};

StartedProgram startProgram();

} // namespace testsupport
