#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// One message of a Qt Linguist catalogue (.ts).
struct CatalogueMessage {
    QString context;
    QString source;
    QString disambiguation;
    bool numerus = false;
    QString type;             // "unfinished", "vanished", "obsolete", or empty when translated
    QStringList translations; // one per plural form, or the one translation
};

// The messages of a .ts file; empty where it cannot be read.
QList<CatalogueMessage> readCatalogue(const QString& file);

// The source folder's catalogue of a language ("de", "pt_BR"), and the languages the build makes.
QString catalogueFile(const QString& language);
QStringList translatedLanguages();

// The translation of source in a language's catalogue, read from the .ts file; empty if it has none.
QString translationIn(const QString& language, const QString& source, const QString& disambiguation = {});

} // namespace testsupport
