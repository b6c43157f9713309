/*
 * Reads Qt Linguist .ts catalogues into flat message records and looks up translations in them.
 * readCatalogue walks three levels (context, message, the message's children) and carries the last
 * context name into each message. translationIn chains catalogueFile and readCatalogue, so it
 * reads the whole file anew on each call.
 */
#include "Catalogue.h"

#include <QFile>
#include <QXmlStreamReader>

QList<testsupport::CatalogueMessage> testsupport::readCatalogue(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QList<CatalogueMessage> messages;
    QString context;
    QXmlStreamReader xml(&in);
    // The TS root is entered rather than skipped, so its context children come next; any other
    // top-level element is skipped whole.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("TS"))
            continue;
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                // The name stays set for every later message until the next name element, even one
                // in a later context.
                context = xml.readElementText();
                continue;
            }
            if (xml.name() != QLatin1String("message")) {
                xml.skipCurrentElement();
                continue;
            }
            CatalogueMessage message;
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    message.disambiguation = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (message.numerus) {
                        // Each child of a numerus translation, one per plural form, adds one entry
                        // in file order.
                        while (xml.readNextStartElement())
                            message.translations.append(xml.readElementText());
                    } else {
                        message.translations.append(xml.readElementText());
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.append(message);
        }
    }
    // Malformed XML discards everything read so far, so callers get the same empty list as for an
    // unreadable file.
    return xml.hasError() ? QList<CatalogueMessage>{} : messages;
}

QString testsupport::catalogueFile(const QString& language) {
    return QStringLiteral(KESTRELVANE_I18N_DIR "/kestrelvane_%1.ts").arg(language);
}

QStringList testsupport::translatedLanguages() {
    return QStringLiteral(KESTRELVANE_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString testsupport::translationIn(const QString& language, const QString& source, const QString& disambiguation) {
    // The first message matching both source and disambiguation with any translation wins, even
    // one whose type marks it unfinished.
    for (const CatalogueMessage& m : readCatalogue(catalogueFile(language))) {
        if (m.source == source && m.disambiguation == disambiguation && !m.translations.isEmpty())
            return m.translations.first();
    }
    return {};
}
