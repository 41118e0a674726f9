#include "data/fields.h"

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}
}  // namespace

FieldReader::FieldReader(QByteArray data) : m_data(std::move(data)) {}

void FieldReader::skipBlanks()
{
    while (m_pos < m_data.size() && isBlank(m_data[m_pos]))
        ++m_pos;
}

// Steps over what ends an entry: a comma, or one line end (CR LF, CR or LF).
void FieldReader::finishEntry()
{
    if (m_pos >= m_data.size())
        return;
    const char c = m_data[m_pos];
    if (c == ',') {
        ++m_pos;
    } else if (c == '\r') {
        ++m_pos;
        if (m_pos < m_data.size() && m_data[m_pos] == '\n')
            ++m_pos;
    } else if (c == '\n') {
        ++m_pos;
    }
}

std::optional<QString> FieldReader::next()
{
    if (m_pos >= m_data.size())
        return std::nullopt;
    skipBlanks();

    if (m_pos < m_data.size() && m_data[m_pos] == '"') {
        const qsizetype start = m_pos + 1;
        qsizetype end = start;
        while (end < m_data.size() && m_data[end] != '"' && !isLineEnd(m_data[end]))
            ++end;
        QString entry = QString::fromUtf8(m_data.constData() + start, end - start);
        m_pos = end;
        if (m_pos < m_data.size() && m_data[m_pos] == '"')
            ++m_pos;
        // Anything after the closing quote up to the separator is not part of the entry.
        while (m_pos < m_data.size() && m_data[m_pos] != ',' && !isLineEnd(m_data[m_pos]))
            ++m_pos;
        finishEntry();
        return entry;
    }

    // Blanks inside and after an unquoted entry stay: a stored player path keeps its final blank.
    const qsizetype start = m_pos;
    qsizetype end = start;
    while (end < m_data.size() && m_data[end] != ',' && !isLineEnd(m_data[end]))
        ++end;
    QString entry = QString::fromUtf8(m_data.constData() + start, end - start);
    m_pos = end;
    finishEntry();
    return entry;
}

std::optional<int> FieldReader::nextNumber()
{
    const auto text = next();
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QByteArray writeLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}
