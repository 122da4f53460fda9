#pragma once

// Readable gtest output for Qt's values.

#include <ostream>

#include <QByteArray>
#include <QString>
#include <QStringList>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// For the messages streamed into a failed expectation.
inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QStringList& lines)
{
    return out << lines.join(QLatin1Char('\n')).toStdString();
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << "bytes(" << bytes.toHex(' ').toStdString() << ')';
}

inline void PrintTo(const QStringList& lines, std::ostream* out)
{
    *out << '[';
    for (const auto& line : lines) {
        *out << "\n  ";
        PrintTo(line, out);
    }
    *out << ']';
}
