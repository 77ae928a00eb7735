// The translation files against the sources: every text of the sources is
// translated, none is left over from texts that are gone, and every
// translation keeps what the program fills in or the user types.
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// One message of a .ts file. The context is copied into each entry, because the file names it once
// for a whole group of messages.
struct Entry
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// An element's text, with lupdate's <byte value="xd"/> for a character
// that XML cannot hold.
QString readText(QXmlStreamReader &xml)
{
    QString text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            if (xml.name() == u"byte")
                text += QChar(xml.attributes().value(u"value"_s).mid(1).toUInt(nullptr, 16));
            break;
        case QXmlStreamReader::EndElement:
            // The end of a byte element lies inside the text, so reading goes on there. Any other
            // end tag finishes the text.
            if (xml.name() != u"byte")
                return text;
            break;
        default:
            break;
        }
    }
    return text;
}

// Depends on the order within the file: the name comes before its messages, and within a message
// the source comes before the translation, which completes the entry and appends it. An unreadable
// or malformed file ends the whole run through qFatal.
QList<Entry> readEntries(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            entry = Entry{context, {}, {}, {}};
        else if (xml.name() == u"source")
            entry.source = readText(xml);
        else if (xml.name() == u"translation") {
            // The attribute has to be read first, since readText moves the reader past the start
            // tag that carries it.
            entry.type = xml.attributes().value(u"type"_s).toString();
            entry.translation = readText(xml);
            entries << entry;
        }
    }
    // atEnd() is also true after a parse error, so without this check a broken file would pass for
    // a short one.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return entries;
}

QStringList translationFiles()
{
    const QDir folder(QStringLiteral(KESTRIX_TS_DIR));
    QStringList files;
    for (const QString &name : folder.entryList({u"kestrix_*.ts"_s}, QDir::Files))
        files << folder.filePath(name);
    return files;
}

QString where(const Entry &e) { return e.context + u": \""_s + e.source + u'"'; }

// The placeholders %1 to %99 that a text holds.
std::multiset<QString> placeholders(const QString &text)
{
    static const QRegularExpression mark(u"%(\\d{1,2})"_s);
    std::multiset<QString> found;
    for (auto it = mark.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(1));
    return found;
}

// Keyboard mnemonics: a single "&" before a letter ("&&" is an ampersand).
int mnemonics(const QString &text)
{
    int count = 0;
    // A "&" at the very end has nothing to mark and is not counted. In "Save && &Quit" the pair is
    // skipped as a whole and only the "&" before "Q" counts, giving 1.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&')
            ++i;
        else
            ++count;
    }
    return count;
}

// Returns the whitespace itself and not its length, so a line break replaced by a space is
// noticed. A text of nothing but whitespace comes back whole.
QString leading(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text[n].isSpace())
        ++n;
    return text.left(n);
}

QString trailing(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text[text.size() - 1 - n].isSpace())
        ++n;
    return text.right(n);
}

} // namespace

class TranslationFileTest : public QObject
{
    Q_OBJECT

private slots:
    void thereIsAGermanTranslation();
    void everySourceTextIsTranslatedAndNoneIsLeftOver();
    void translationsKeepPlaceholdersMnemonicsAndSpaces();
};

// The other tests loop over the files found and would pass on an empty list; this one fails then.
void TranslationFileTest::thereIsAGermanTranslation()
{
    QVERIFY(translationFiles().contains(QDir(QStringLiteral(KESTRIX_TS_DIR)).filePath(u"kestrix_de.ts"_s)));
}

// lupdate runs over today's sources into a copy of each file, so a text added
// to the sources without its translation, or one that the sources lost, shows
// up here.
void TranslationFileTest::everySourceTextIsTranslatedAndNoneIsLeftOver()
{
    for (const QString &file : translationFiles()) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // lupdate rewrites the file it is given, so it works on a copy that disappears with the
        // temporary folder, and the source tree stays as it was.
        const QString copy = dir.filePath(QFileInfo(file).fileName());
        QVERIFY(QFile::copy(file, copy));
        QProcess lupdate;
        // Warnings on the error channel have to end up in the text that is searched below.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(KESTRIX_LUPDATE),
                      {u"-locations"_s, u"none"_s, QStringLiteral(KESTRIX_SOURCE_DIR "/src"), u"-ts"_s, copy});
        // Waits up to two minutes; a program that could not be started fails here too.
        QVERIFY(lupdate.waitForFinished(120000));
        const QString said = QString::fromLocal8Bit(lupdate.readAll());
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(said));
        // A tr() that lupdate cannot place would be missing from the file.
        QVERIFY2(!said.contains(u"lacks Q_OBJECT"_s) && !said.contains(u"Cannot invoke"_s), qPrintable(said));

        const QList<Entry> entries = readEntries(copy);
        // With few or no entries both lists below would stay empty and the test would pass without
        // having checked anything.
        QVERIFY(entries.size() > 300);
        QStringList unfinished;
        QStringList leftOver;
        // Collects everything before failing, so one run lists all the texts of a file that need
        // work.
        for (const Entry &e : entries) {
            // An empty translation counts as missing even if the entry is not marked unfinished.
            if (e.type == u"unfinished" || (e.type.isEmpty() && e.translation.isEmpty()))
                unfinished << where(e);
            else if (e.type == u"vanished" || e.type == u"obsolete")
                leftOver << where(e);
        }
        QVERIFY2(unfinished.isEmpty(), qPrintable(file + u" lacks translations of:\n"_s + unfinished.join(u'\n')
                                                  + u"\n(ninja kestrix_lupdate adds them)"_s));
        QVERIFY2(leftOver.isEmpty(), qPrintable(file + u" holds texts the sources no longer have:\n"_s
                                                + leftOver.join(u'\n') + u"\n(ninja kestrix_lupdate drops them)"_s));
    }
}

void TranslationFileTest::translationsKeepPlaceholdersMnemonicsAndSpaces()
{
    for (const QString &file : translationFiles()) {
        QStringList faults;
        // Reads the file itself and not an updated copy, as only the pairs already in it are
        // compared.
        for (const Entry &e : readEntries(file)) {
            if (e.translation.isEmpty())
                continue; // reported above
            if (placeholders(e.source) != placeholders(e.translation))
                faults << where(e) + u" changes its placeholders"_s;
            if (mnemonics(e.source) != mnemonics(e.translation))
                faults << where(e) + u" changes its keyboard mnemonic"_s;
            if (leading(e.source) != leading(e.translation) || trailing(e.source) != trailing(e.translation))
                faults << where(e) + u" changes the spaces or line breaks at its ends"_s;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(file + u":\n"_s + faults.join(u'\n')));
    }
}

KESTRIX_TEST_MAIN(TranslationFileTest);
#include "tst_translationfile.moc"
