/*
 * Writes and reads the text of a contents file and moves window contents between it and layout
 * records. Format() turns records into a Content and then into text that ends in a check sum;
 * Parse() takes the same fields in the same order through a Cursor, so a change to one needs the
 * matching change to the other and a new FormatVersion. Restore() parses first, then checks that
 * the file fits the layout, and touches the records last. The functions work on strings and leave
 * reading and writing the file to the caller.
 */
#include "contentsfile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <limits>

namespace ContentsFile {

namespace {

constexpr QStringView Magic = u"KXS";
constexpr QStringView LineEnd = u"\r\n";

// Its texts, in the context the translations file them under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ContentsFile)
};

// Reads the file's fields front to back; every step either takes what it
// expects or fails where it stands, so a fault is found in one pass. Mark is
// where the last step began: where a fault was found.
class Cursor
{
public:
    // Keeps a view, not a copy: the text must outlive the cursor and the views that Name() and
    // Units() return.
    explicit Cursor(QStringView text) : m_text(text) {}

    qsizetype Mark() const { return m_mark; }
    qsizetype Position() const { return m_pos; }
    // Moves the mark too, so that surplus text is reported at its first character.
    bool AtEnd()
    {
        m_mark = m_pos;
        return m_pos == m_text.size();
    }

    // On a mismatch the position stays where it was; at the end of the text the rest is empty and
    // nothing matches.
    bool Take(QStringView expected)
    {
        m_mark = m_pos;
        if (!m_text.mid(m_pos).startsWith(expected))
            return false;
        m_pos += expected.size();
        return true;
    }

    // An optional "-" and 1 to 18 digits, from min to max.
    std::optional<qint64> Number(qint64 min, qint64 max)
    {
        // The position moves only once the number is accepted. From "-12," it returns -12 and
        // stops at the comma, which is left for the next Take().
        m_mark = m_pos;
        const bool negative = m_pos < m_text.size() && m_text[m_pos] == u'-';
        qsizetype at = m_pos + (negative ? 1 : 0);
        const qsizetype start = at;
        quint64 value = 0;
        while (at < m_text.size() && m_text[at] >= u'0' && m_text[at] <= u'9') {
            // Refuses a 19th digit before it is added, so value can't overflow however long the
            // run of digits is.
            if (at - start == 18)
                return std::nullopt;
            value = value * 10 + (m_text[at].unicode() - u'0');
            ++at;
        }
        // Catches an empty field and a "-" with no digit after it.
        if (at == start)
            return std::nullopt;
        // 18 digits stay below 2^63, and every limit here is far below that.
        const qint64 signedValue = negative ? -qint64(value) : qint64(value);
        if (signedValue < min || signedValue > max)
            return std::nullopt;
        m_pos = at;
        return signedValue;
    }

    // Doesn't fail by itself: it may return an empty name, and the caller has to judge it. It
    // stops after 65 units at the latest, so text without a separator isn't scanned to its end.
    QStringView Name()
    {
        m_mark = m_pos;
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_pos - start <= 64 && m_text[m_pos] != u','
               && m_text[m_pos] != u'\r')
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    std::optional<QStringView> Units(qsizetype count)
    {
        m_mark = m_pos;
        // Compares with what is left instead of adding count to the position, so a large count
        // can't overflow. The count must not be negative; Parse() passes 64 or a length read with
        // a minimum of 0.
        if (count > m_text.size() - m_pos)
            return std::nullopt;
        const QStringView taken = m_text.mid(m_pos, count);
        m_pos += count;
        return taken;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    qsizetype m_mark = 0;
};

// Upper-case digits are refused because Digest() writes lower case and digests are compared as
// text.
bool isDigest(QStringView text)
{
    if (text.size() != 64)
        return false;
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

} // namespace

// completeBaseName() drops only the last suffix, so "a.b.txt" becomes "a.b.kxs" in the same
// folder.
QString PathFor(const QString &layoutPath)
{
    const QFileInfo layout(layoutPath);
    return layout.dir().filePath(layout.completeBaseName() + QLatin1String(".kxs"));
}

// Hashes the UTF-8 form, so the result doesn't depend on the encoding a file is stored in. The 32
// bytes of the hash give the 64 digits that isDigest() expects.
QString Digest(QStringView text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Blake2b_256).toHex());
}

QString Format(const Content &content)
{
    QString text;
    // Appends one line, with commas between its fields. The views may point to temporary strings,
    // as they are copied into the text before the calling statement ends.
    const auto line = [&text](std::initializer_list<QStringView> fields) {
        bool first = true;
        for (QStringView field : fields) {
            if (!first)
                text += u',';
            text += field;
            first = false;
        }
        text += LineEnd;
    };
    line({Magic, QString::number(FormatVersion)});
    line({content.layoutDigest});
    line({QString::number(content.windows.size())});
    for (const Entry &entry : content.windows) {
        const WindowContents &c = entry.contents;
        line({QString::number(entry.winType), QString::number(c.Version),
              QString::number(c.Fields().size())});
        // The value goes in unescaped, commas and line breaks included, and its length in front
        // tells the reader where it ends: a field "a" holding "x,y" is written as "a,3,x,y".
        for (const WindowContents::Field &field : c.Fields())
            line({field.name, QString::number(field.value.size()), field.value});
    }
    // The digest is computed before this line is appended, so it covers everything above,
    // including the last line end, but not itself.
    line({Digest(text)});
    return text;
}

// Sets problem only on failure, so a caller that reuses the string must look at the result first.
std::optional<Content> Parse(const QString &text, QString *problem)
{
    Cursor in(text);
    const auto fail = [&](const QString &why) -> std::optional<Content> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    // The mark counts from 0 and the message from 1: in "KXS,x" the version fails at mark 4 and is
    // reported as character 5.
    const auto damaged = [&] {
        return fail(Texts::tr("it is damaged at character %1").arg(in.Mark() + 1));
    };

    if (!in.Take(Magic) || !in.Take(u","))
        return fail(Texts::tr("it is not a contents file"));
    const auto version = in.Number(0, std::numeric_limits<qint32>::max());
    if (!version || !in.Take(LineEnd))
        return damaged();
    // Checked before anything further is read, since the rest of another format may be laid out
    // differently and would be wrongly called damaged.
    if (*version != FormatVersion)
        return fail(Texts::tr("it was written in format %1, and this version reads format %2")
                        .arg(*version)
                        .arg(FormatVersion));

    Content content;
    const auto digest = in.Units(64);
    if (!digest || !isDigest(*digest) || !in.Take(LineEnd))
        return damaged();
    content.layoutDigest = digest->toString();
    const auto count = in.Number(0, MaxWindows);
    if (!count || !in.Take(LineEnd))
        return damaged();
    for (qint64 w = 0; w < *count; ++w) {
        Entry entry;
        // The window type is the one number in the file that may be negative.
        const auto type = in.Number(std::numeric_limits<qint32>::min(),
                                    std::numeric_limits<qint32>::max());
        if (!type || !in.Take(u","))
            return damaged();
        const auto recordVersion = in.Number(0, std::numeric_limits<qint32>::max());
        if (!recordVersion || !in.Take(u","))
            return damaged();
        const auto fields = in.Number(0, WindowContents::MaxFields);
        if (!fields || !in.Take(LineEnd))
            return damaged();
        entry.winType = qint32(*type);
        entry.contents.Version = qint32(*recordVersion);
        for (qint64 f = 0; f < *fields; ++f) {
            const QString name = in.Name().toString();
            // A name that already has a text in this window is refused, so a repeated field can't
            // replace the earlier one. The mark still stands at the name when either test fails.
            if (!WindowContents::IsName(name) || entry.contents.Text(name) || !in.Take(u","))
                return damaged();
            const auto length = in.Number(0, WindowContents::MaxTextLength);
            if (!length || !in.Take(u","))
                return damaged();
            const auto value = in.Units(*length);
            if (!value || !in.Take(LineEnd))
                return damaged();
            entry.contents.SetText(name, value->toString());
        }
        content.windows.append(std::move(entry));
    }
    // Must be taken before the check sum is read, because the text up to here is what the sum
    // covers.
    const qsizetype checked = in.Position();
    const auto sum = in.Units(64);
    if (!sum || !isDigest(*sum) || !in.Take(LineEnd))
        return damaged();
    if (!in.AtEnd())
        return damaged();
    if (*sum != Digest(QStringView(text).left(checked)))
        return fail(Texts::tr("it is damaged: its check sum does not match"));
    return content;
}

// The records must not be null, and their order becomes the order of the file, which Restore()
// relies on to pair them up again.
QString Format(const QString &layoutText, const QList<std::shared_ptr<LayoutRecord>> &records)
{
    Content content;
    content.layoutDigest = LayoutDigest(layoutText);
    for (const auto &record : records)
        content.windows.append({record->WinType, record->Contents});
    return Format(content);
}

QString Restore(const QString &contentsText, const QString &layoutText,
                const QList<std::shared_ptr<LayoutRecord>> &records)
{
    QString problem;
    const std::optional<Content> content = Parse(contentsText, &problem);
    if (!content)
        return problem;
    if (content->layoutDigest != LayoutDigest(layoutText))
        return Texts::tr("it belongs to another layout");
    if (content->windows.size() != records.size())
        return Texts::tr("it holds %1 windows and the layout %2")
            .arg(content->windows.size())
            .arg(records.size());
    // Types are compared for the whole list before the loop below assigns anything, so a mismatch
    // at the last window leaves the earlier records unchanged.
    for (qsizetype i = 0; i < records.size(); ++i)
        if (content->windows[i].winType != records[i]->WinType)
            return Texts::tr("its window %1 is of another type than the layout's").arg(i + 1);
    for (qsizetype i = 0; i < records.size(); ++i)
        records[i]->Contents = content->windows[i].contents;
    return QString();
}

} // namespace ContentsFile
