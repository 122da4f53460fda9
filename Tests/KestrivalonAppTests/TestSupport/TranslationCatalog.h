#pragma once

#include <set>
#include <tuple>
#include <vector>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace kestrivalon {

// One message of a Qt Linguist .ts file.
struct CatalogMessage {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    bool finished = false;
    QStringList numerusForms;

    // What a lookup names: the context, the source text and the disambiguating comment.
    std::tuple<QString, QString, QString> key() const { return {context, source, comment}; }
};

// The messages of a .ts file; an empty list and a non-empty `error` when it cannot be read.
struct TranslationCatalog {
    std::vector<CatalogMessage> messages;
    QString language;
    QString error;

    std::set<std::tuple<QString, QString, QString>> keys() const
    {
        std::set<std::tuple<QString, QString, QString>> result;
        for (const auto& message : messages) {
            result.insert(message.key());
        }
        return result;
    }

    static TranslationCatalog read(const QString& path)
    {
        TranslationCatalog catalog;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            catalog.error = path + QStringLiteral(": ") + file.errorString();
            return catalog;
        }
        QXmlStreamReader xml(&file);
        QString context;
        CatalogMessage message;
        while (!xml.atEnd()) {
            xml.readNext();
            const auto name = xml.name();
            if (xml.isStartElement()) {
                if (name == QLatin1String("TS")) {
                    catalog.language = xml.attributes().value(QLatin1String("language")).toString();
                } else if (name == QLatin1String("name")) {
                    context = xml.readElementText();
                } else if (name == QLatin1String("message")) {
                    message = CatalogMessage();
                    message.context = context;
                    message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                } else if (name == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (name == QLatin1String("comment")) {
                    message.comment = xml.readElementText();
                } else if (name == QLatin1String("translation")) {
                    const auto type = xml.attributes().value(QLatin1String("type"));
                    message.finished = type.isEmpty();
                } else if (name == QLatin1String("numerusform")) {
                    message.numerusForms.append(xml.readElementText());
                }
            } else if (xml.isEndElement() && name == QLatin1String("message")) {
                catalog.messages.push_back(message);
            }
        }
        if (xml.hasError()) {
            catalog.messages.clear();
            catalog.error = path + QStringLiteral(": ") + xml.errorString();
        }
        return catalog;
    }
};

} // namespace kestrivalon
