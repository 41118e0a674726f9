#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Reads entries from a data file by the program's field rules: leading blanks are
// skipped, an entry ends at a comma or at the end of its line, and an entry that
// begins with a double quote runs to the closing quote, keeps its commas and loses
// both quotes. Lines end in CR LF or LF. Reading costs time linear in the input.
class FieldReader {
public:
    explicit FieldReader(QByteArray data);

    // The next entry, or nothing when the file has no entry left.
    [[nodiscard]] std::optional<QString> next();
    // The next entry read as a whole number (blanks around the digits do not matter).
    [[nodiscard]] std::optional<int> nextNumber();

private:
    void skipBlanks();
    void finishEntry();

    QByteArray m_data;
    qsizetype m_pos = 0;
};

// Writes entries as bare text, one per line, each line ended by CR LF.
[[nodiscard]] QByteArray writeLines(const QStringList& lines);
