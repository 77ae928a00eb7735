#include "nestingfile.h"

#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace NestingFile {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// Walks the text once; every field read moves forward, so the whole file
// costs one pass whatever its bytes.
class Reader
{
public:
    explicit Reader(const QString &text) : m_text(text) {}

    qsizetype line() const { return m_line; }
    // The line on which the last field read began.
    qsizetype fieldLine() const { return m_fieldLine; }

    // Blanks, line ends and blank lines; true when nothing else is left.
    bool skipToField()
    {
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (isBlank(c))
                ++m_pos;
            else if (isLineEnd(c))
                lineEnd();
            else
                return false;
        }
        return true;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }

    // A quoted or unquoted text, followed by its separator.
    std::optional<QString> text()
    {
        startField();
        if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
            const qsizetype start = ++m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] != u'"' && !isLineEnd(m_text[m_pos]))
                ++m_pos;
            if (m_pos >= m_text.size() || m_text[m_pos] != u'"')
                return std::nullopt; // the quote is never closed on its line
            QString value = m_text.mid(start, m_pos - start);
            ++m_pos;
            if (!separator())
                return std::nullopt;
            return value;
        }
        const QStringView value = unquoted();
        separator();
        return value.toString();
    }

    std::optional<qint16> number()
    {
        startField();
        const QStringView field = unquoted();
        separator();
        qsizetype i = 0;
        bool negative = false;
        if (i < field.size() && (field[i] == u'+' || field[i] == u'-'))
            negative = field[i++] == u'-';
        if (i == field.size())
            return std::nullopt;
        int value = 0;
        for (; i < field.size(); ++i) {
            if (field[i] < u'0' || field[i] > u'9')
                return std::nullopt;
            // Capped rather than overflowed: the long run is still checked.
            value = std::min(value * 10 + (field[i].unicode() - u'0'), 100000);
        }
        if (negative)
            value = -value;
        if (value < -32768 || value > 32767)
            return std::nullopt;
        return qint16(value);
    }

    std::optional<bool> flag()
    {
        startField();
        const QStringView field = unquoted();
        separator();
        if (field.compare(u"#TRUE#", Qt::CaseInsensitive) == 0)
            return true;
        if (field.compare(u"#FALSE#", Qt::CaseInsensitive) == 0)
            return false;
        return std::nullopt;
    }

private:
    void startField()
    {
        skipBlanks();
        m_fieldLine = m_line;
    }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
    }

    void lineEnd()
    {
        if (m_text[m_pos] == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
    }

    // Up to the next comma or line end, without blanks at either side (the
    // leading ones are already skipped).
    QStringView unquoted()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
            ++m_pos;
        qsizetype end = m_pos;
        while (end > start && isBlank(m_text[end - 1]))
            --end;
        return QStringView(m_text).mid(start, end - start);
    }

    // After a field: a comma or a line end, then any blank lines; or the end
    // of the text. Anything else there is no separator.
    bool separator()
    {
        skipBlanks();
        if (m_pos >= m_text.size())
            return true;
        if (m_text[m_pos] == u',')
            ++m_pos;
        else if (!isLineEnd(m_text[m_pos]))
            return false;
        skipToField();
        return true;
    }

    const QString &m_text;
    qsizetype m_pos = 0;
    qsizetype m_line = 1;
    qsizetype m_fieldLine = 1;
};

} // namespace

Parsed Parse(const QString &text)
{
    Parsed parsed;
    Reader reader(text);
    // A field that does not read fails on its own line; the end of the file
    // before a record's last field cuts the record short.
    auto fieldRead = [&](bool read, bool last = false) {
        if (!read)
            parsed.failedLine = reader.fieldLine();
        else if (!last && reader.atEnd())
            parsed.failedLine = reader.line();
        return parsed.failedLine == 0;
    };
    while (!reader.skipToField()) {
        std::optional<QString> keyword, required, excluded;
        std::optional<qint16> change;
        std::optional<bool> noBreak;
        if (!(fieldRead(bool(keyword = reader.text())) && fieldRead(bool(change = reader.number()))
              && fieldRead(bool(required = reader.text()))
              && fieldRead(bool(excluded = reader.text()))
              && fieldRead(bool(noBreak = reader.flag()), true)))
            return parsed;
        parsed.records.append({*keyword, *change, *required, *excluded, *noBreak});
    }
    if (parsed.records.isEmpty()) {
        parsed.failedLine = reader.line();
        return parsed;
    }
    parsed.ok = true;
    return parsed;
}

QString Folder() { return ProgramFolder::Path() + QStringLiteral("/nesting"); }

QString FilePath(const QString &type) { return Folder() + u'/' + type + QStringLiteral(".txt"); }

std::optional<QStringList> ListTypes(const QString &folder, QString *error)
{
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        if (error)
            *error = info.exists() ? QCoreApplication::translate("NestingFile", "The folder %1 cannot be read.")
                                         .arg(QDir::toNativeSeparators(folder))
                                   : QCoreApplication::translate("NestingFile", "The folder %1 does not exist.")
                                         .arg(QDir::toNativeSeparators(folder));
        return std::nullopt;
    }
    // Without QDir::System, pipes, sockets, devices and broken links are not
    // listed, nor hidden files; the extension is matched as written, so every
    // listed type names the file it is read from.
    QDirIterator it(folder, {QStringLiteral("*.txt")},
                    QDir::Files | QDir::CaseSensitive);
    QStringList types;
    while (it.hasNext() && types.size() < MaxTypes) {
        const QFileInfo file = it.nextFileInfo();
        if (file.isFile())
            types.append(file.fileName().chopped(4));
    }
    std::sort(types.begin(), types.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return types;
}

} // namespace NestingFile
