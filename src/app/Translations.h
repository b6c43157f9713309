#pragma once

#include <memory>
#include <QString>
#include <QStringList>

class QTranslator;

// The program's catalogue and Qt's own (Yes, No, a text field's menu) in the desktop's language, installed in the
// application for as long as this object lives.
class Translations {
public:
    // uiLanguages: the desktop's languages, most wanted first (QLocale::system().uiLanguages(), which reads
    // LANGUAGE before LC_ALL, LC_MESSAGES and LANG); folder: where the program's catalogues are.
    explicit Translations(const QStringList& uiLanguages, const QString& folder = programFolder());
    ~Translations();
    Q_DISABLE_COPY_MOVE(Translations)

    // The language whose catalogue is installed, as Qt names it ("de", "pt_BR"); empty for English.
    QString language() const { return m_language; }

    // Beside the program in a build tree (translations/), else where an installed program's are
    // (../share/kestrelvane/translations/).
    static QString programFolder();
    // The languages that have a catalogue in folder.
    static QStringList available(const QString& folder);
    // The first of uiLanguages that has a catalogue in available; empty where English (the program's own
    // language) comes first or none has one. A language's catalogue serves each of its countries; Portuguese
    // takes the Brazilian one, and only Chinese in simplified characters the Simplified Chinese one.
    static QString choose(const QStringList& uiLanguages, const QStringList& available);

private:
    QString m_language;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};
