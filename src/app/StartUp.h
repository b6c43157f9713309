#pragma once

#include "SingleInstance.h"
#include "store/code.h"

#include <memory>
#include <QCoreApplication>

// Decides the run once, before any window opens: where the database file is, that this copy is the one running
// on it, and that the file can be used (made on a first start). Where the run cannot go on, the user has been
// told why, or a running copy has been asked to come forward instead.
class StartUp {
    Q_DECLARE_TR_FUNCTIONS(StartUp)

public:
    enum class Outcome {
        Run,        // the database is ready; context() says where
        HandedOver, // a copy already running on the same database came forward; this one ends, successfully
        Failed,     // the database cannot be used; the user was told why
    };

    explicit StartUp(const ActivationToken& token = {});
    ~StartUp();
    Q_DISABLE_COPY_MOVE(StartUp)

    Outcome run();

    // Where this run keeps its data; complete once run() has said Run.
    const code::RunContext& context() const { return m_context; }
    // The hold on the database file that keeps other starts away, for whoever answers them from now on.
    std::unique_ptr<SingleInstance> takeInstance() { return std::move(m_instance); }

    // The exit status for an outcome that ends the run.
    static int exitCode(Outcome outcome) { return outcome == Outcome::Failed ? 1 : 0; }

private:
    Outcome claim(const QString& file);
    Outcome fail(const QString& message);

    ActivationToken m_token;
    code::RunContext m_context;
    std::unique_ptr<SingleInstance> m_instance;
};
