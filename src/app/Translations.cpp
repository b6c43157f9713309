/*
 * Picks one language from the desktop's list that has a catalogue file named
 * kestrelvane_<language>.qm in the program's translations folder, then installs that catalogue
 * and, only once it is in place, Qt's own catalogue for the same language. available() turns the
 * folder's file names into language names, choose() matches them against the desktop's list, and
 * the constructor loads the result. Both translators stay installed until the destructor removes
 * them. The layout direction follows the language finally kept.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
const QString kPrefix = QStringLiteral("kestrelvane_");
const QString kSuffix = QStringLiteral(".qm");
} // namespace

Translations::Translations(const QStringList& uiLanguages, const QString& folder)
    : m_language(choose(uiLanguages, available(folder))) {
    if (!m_language.isEmpty()) {
        m_program = std::make_unique<QTranslator>();
        // Where loading or installing fails, the language is cleared as well, so language() and
        // the layout direction report English, which is what the user then sees.
        if (m_program->load(kPrefix + m_language, folder) && QCoreApplication::installTranslator(m_program.get())) {
            // Qt's own in the same language only: an English window keeps English buttons.
            m_qt = std::make_unique<QTranslator>();
            if (m_qt->load(QStringLiteral("qtbase_") + m_language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(m_qt.get());
            else
                m_qt.reset();
        } else {
            m_program.reset();
            m_language.clear();
        }
    }
    // Arabic lays every window out mirrored; set here rather than left to Qt's catalogue, which may be missing.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(m_language.isEmpty() ? Qt::LeftToRight
                                                                 : QLocale(m_language).textDirection());
}

Translations::~Translations() {
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    // The direction is put back only where a program catalogue was installed, since only then can
    // the constructor have set anything but left to right.
    if (m_program && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

QString Translations::programFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString beside = program.filePath(QStringLiteral("translations"));
    const QString installed = program.filePath(QStringLiteral("../share/kestrelvane/translations"));
    // The folder beside the program wins whenever it exists. Where neither folder exists, that
    // path is still returned, available() finds no files in it, and the program stays in English.
    return QDir(beside).exists() || !QDir(installed).exists() ? beside : QDir::cleanPath(installed);
}

QStringList Translations::available(const QString& folder) {
    QStringList languages;
    for (const QString& file : QDir(folder).entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files))
        languages.append(file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size()));
    return languages;
}

QString Translations::choose(const QStringList& uiLanguages, const QStringList& available) {
    for (const QString& tag : uiLanguages) {
        const QLocale locale(tag);
        // An English tag ends the search at once, even where a later tag has a catalogue: "en_US",
        // "de" gives English.
        if (tag == QLatin1String("C") || tag == QLatin1String("POSIX") || locale.language() == QLocale::English)
            return {};
        if (locale.language() == QLocale::C)
            continue; // a tag Qt does not know
        // Country first, then the bare language: "de-AT" tries "de_AT", then "de", so a German
        // catalogue also serves Austria.
        QStringList candidates{locale.name(), QLocale::languageToCode(locale.language())};
        // Any Portuguese, such as "pt_PT", tries "pt_PT" and "pt" before the Brazilian catalogue.
        if (locale.language() == QLocale::Portuguese)
            candidates.append(QStringLiteral("pt_BR"));
        if (locale.language() == QLocale::Chinese && locale.script() == QLocale::SimplifiedHanScript)
            candidates.append(QStringLiteral("zh_CN"));
        for (const QString& candidate : candidates) {
            if (available.contains(candidate))
                return candidate;
        }
    }
    return {};
}
