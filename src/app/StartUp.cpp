#include "StartUp.h"

#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "store/DatabaseFile.h"
#include "store/DatabaseLocation.h"

#include <QDir>
#include <QFileInfo>

StartUp::StartUp(const ActivationToken& token) : m_token(token) {}

StartUp::~StartUp() = default;

StartUp::Outcome StartUp::run() {
    // Beside the program, unless the program sits where no file can be made (an installed copy): then in the
    // user's data folder.
    const QFileInfo programFolder(ProgramFolder::path());
    const QString dataFolder = programFolder.isDir() ? DatabaseLocation::folder(programFolder.absoluteFilePath(),
                                                                                ProgramFolder::userDataPath())
                                                     : QString();
    if (dataFolder.isEmpty() || !QFileInfo(dataFolder).isDir())
        //: Kestrelvane.sqlite is the file's name: never translated.
        return fail(tr("Can't access Kestrelvane.sqlite database file."));
    const QString file = QDir(dataFolder).filePath(QString::fromLatin1(store::kDatabaseFileName));

    // Before the file is opened or made: another copy may be doing either.
    if (const Outcome claimed = claim(file); claimed != Outcome::Run)
        return claimed;
    m_context.fGlobalDB = file;

    if (!store::needsCreating(file)) {
        if (const Result<void> usable = store::checkUsable(file); !usable)
            //: Followed by a sentence that says why.
            return fail(tr("Can't open database file.") + QLatin1Char(' ') + usable.error().reason);
        m_context.FirstRun = false;
        return Outcome::Run;
    }
    m_context.FirstRun = true;
    if (const Result<void> created = store::createDatabase(file); !created)
        //: %1 is the reason, a small first letter.
        return fail(tr("Can't create database file. Make sure you have the program installed in a folder where files "
                       "can be created. Error: %1")
                        .arg(created.error().reason));
    return Outcome::Run;
}

StartUp::Outcome StartUp::claim(const QString& file) {
    m_instance = std::make_unique<SingleInstance>();
    // Later starts are answered once the window is drawn (App::answerOtherStarts); until then they keep trying.
    switch (m_instance->claim(file, m_token, std::chrono::seconds(10), SingleInstance::Answering::FromAnswer)) {
    case SingleInstance::Claim::Kept:
        return Outcome::Run;
    case SingleInstance::Claim::HandedOver:
        m_instance.reset();
        return Outcome::HandedOver;
    case SingleInstance::Claim::NoAnswer:
        break;
    }
    m_instance.reset();
    return fail(tr("Kestrelvane is already running with this database file but does not answer. Wait a moment and "
                   "start it again."));
}

StartUp::Outcome StartUp::fail(const QString& message) {
    MessageBox::information(nullptr, message);
    return Outcome::Failed;
}
