// The contents file: what the windows of a layout held, written beside the
// layout file and read back only whole and only with the layout it belongs to.
#include "contentsfile.h"
#include "layoutfile.h"
#include "testmain.h"

#include <QTest>

namespace {

using Records = QList<std::shared_ptr<LayoutRecord>>;

// Sets the fields in the order given, which the written file keeps: the exact-format test puts
// txtFrom before a and expects them in that order. The result of SetText is dropped, so a name it
// refused would simply be absent from the record.
WindowContents contentsOf(qint32 version, const QList<std::pair<QString, QString>> &fields)
{
    WindowContents c;
    c.Version = version;
    for (const auto &[name, value] : fields)
        c.SetText(name, value);
    return c;
}

// Contents left out give an empty WindowContents, which is written as version 0 with no fields, so
// record(33) becomes the line "33,0,0".
std::shared_ptr<LayoutRecord> record(qint32 type, const WindowContents &contents = {})
{
    auto r = std::make_shared<LayoutRecord>();
    r->WinType = type;
    r->Width = 5500;
    r->Height = 4176;
    r->Contents = contents;
    return r;
}

// A layout of three windows that hold texts of every awkward kind.
Records sampleRecords()
{
    // The first text has quotes, a comma and line ends, so neither commas nor CR LF can mark where
    // a text stops. The last one ends in a lone CR, which the CR LF after the field follows
    // directly: only the written length tells them apart. The middle window holds nothing, and one
    // field holds an empty text.
    return {record(0, contentsOf(1, {{"txtFrom", "line one\r\nline \"two\", with a comma\r\n"},
                                     {"chkReverse", "#TRUE#"}})),
            record(33),
            record(3, contentsOf(2, {{"txtFrom", QString()},
                                     {"txtFind", QStringLiteral("\u03c0 \U0001F600 \u00e9")},
                                     {"txtReplace", "3,14\r"}}))};
}

QList<WindowContents> contentsOfRecords(const Records &records)
{
    // The records are shared pointers, and comparing lists of those would compare addresses.
    // Collecting the contents by value lets QCOMPARE judge what was restored.
    QList<WindowContents> all;
    for (const auto &r : records)
        all << r->Contents;
    return all;
}

} // namespace

Q_DECLARE_METATYPE(WindowContents)

class ContentsFileTest : public QObject
{
    Q_OBJECT

private slots:
    void writesTheFormatExactly()
    {
        const Records records{record(17, contentsOf(1, {{"txtFrom", "212"}, {"a", "x\r\ny"}})),
                              record(33)};
        const QString layout = LayoutFile::Format(records, 2460);
        // After the header and the layout's digest comes the window count, then for each window a
        // line of type, version and number of fields, and for each field its name, length and
        // text. The length counts UTF-16 units with line ends included: "x\r\ny" is 4, so the
        // reader can step over the CR LF inside it.
        const QString body = "KXS,1\r\n" + ContentsFile::LayoutDigest(layout)
                             + "\r\n2\r\n17,1,2\r\ntxtFrom,3,212\r\na,4,x\r\ny\r\n33,0,0\r\n";
        // The last line is a digest over all the text before it, the CR LF of the last window
        // included.
        QCOMPARE(ContentsFile::Format(layout, records), body + ContentsFile::Digest(body) + "\r\n");
        QCOMPARE(ContentsFile::LayoutDigest(layout).size(), 64);
        QCOMPARE(ContentsFile::PathFor("/opt/kestrix/anna.kxl"), QStringLiteral("/opt/kestrix/anna.kxs"));
        // Just the last extension is exchanged, so a user name with a dot in it keeps its own
        // file.
        QCOMPARE(ContentsFile::PathFor("/opt/kestrix/anna.b.kxl"),
                 QStringLiteral("/opt/kestrix/anna.b.kxs"));
    }

    void restoresWhatItWrites()
    {
        const Records saved = sampleRecords();
        const QString layout = LayoutFile::Format(saved, 2460);
        const QString contents = ContentsFile::Format(layout, saved);

        // The records come from the layout text, which has no contents in it, so whatever they
        // hold after Restore came out of the contents file.
        const auto read = LayoutFile::Parse(layout);
        QVERIFY(read);
        // Restore fills the given records in place and returns the reason for a refusal; an empty
        // string means that it succeeded.
        QCOMPARE(ContentsFile::Restore(contents, layout, read->records), QString());
        QCOMPARE(contentsOfRecords(read->records), contentsOfRecords(saved));
        QCOMPARE(read->records[2]->Contents.Text(u"txtFind"),
                 std::optional<QString>(QStringLiteral("\u03c0 \U0001F600 \u00e9")));
    }

    // A file cut short anywhere, or with any one character changed (in a
    // text too, where the form stays whole), is refused.
    void everyCutOrChangeOfTheFileIsRefused()
    {
        const Records saved = sampleRecords();
        const QString layout = LayoutFile::Format(saved, 2460);
        const QString contents = ContentsFile::Format(layout, saved);
        QVERIFY(ContentsFile::Parse(contents));
        // The bound leaves out the full length, so each cut loses at least the final line feed.
        // The cut at 0 is the empty text.
        for (qsizetype at = 0; at < contents.size(); ++at) {
            QString problem;
            QVERIFY2(!ContentsFile::Parse(contents.left(at), &problem), qPrintable(QString::number(at)));
            QVERIFY(!problem.isEmpty());
            QString changed = contents;
            // A '1' becomes '2' and any other character becomes '1', so the new character differs
            // from the old one at each place.
            changed[at] = changed[at] == u'1' ? u'2' : u'1';
            QVERIFY2(!ContentsFile::Parse(changed), qPrintable(QString::number(at)));
        }
    }

    void damagedFilesAreRefusedWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        const QString digest(64, u'a');
        // The first line takes 7 characters and the digest with its line end 66, so head is 73
        // long and the count stands at character 74. Positions in the messages count from 1; the
        // rows below build on this sum.
        const QString head = "KXS,1\r\n" + digest + "\r\n";
        QTest::newRow("empty") << "" << "it is not a contents file";
        QTest::newRow("a layout file") << "1\r\n0,0,0,1,1,\"\"\r\n2460\r\n"
                                       << "it is not a contents file";
        QTest::newRow("a later format") << "KXS,2\r\n" + digest + "\r\n0\r\n"
                                        << "it was written in format 2, and this version reads format 1";
        // Nothing follows the first line here, yet the format is what gets reported: it is judged
        // before the rest is read, so a file of another format is not called damaged.
        QTest::newRow("format 0") << "KXS,0\r\n"
                                  << "it was written in format 0, and this version reads format 1";
        // The digest starts at character 8, after the 7 of the first line. A wrong length or a
        // character that is no hex digit is reported at its start, not where the flaw lies.
        QTest::newRow("digest too short") << "KXS,1\r\n" + QString(63, u'a') + "\r\n0\r\n"
                                          << "it is damaged at character 8";
        QTest::newRow("digest not hex") << "KXS,1\r\n" + QString(64, u'g') + "\r\n0\r\n"
                                        << "it is damaged at character 8";
        QTest::newRow("count missing") << head << "it is damaged at character 74";
        // One more than 32767, the largest count a layout file can have.
        QTest::newRow("more windows than a layout holds") << head + "32768\r\n"
                                                          << "it is damaged at character 74";
        QTest::newRow("fewer windows than counted") << head + "2\r\n0,0,0\r\n"
                                                    << "it is damaged at character 84";
        QTest::newRow("blank before a number") << head + "1\r\n 0,0,0\r\n"
                                               << "it is damaged at character 77";
        QTest::newRow("negative version") << head + "1\r\n0,-1,0\r\n"
                                          << "it is damaged at character 79";
        // One field more than a window may have. The number is refused where it stands, at 81
        // after "0,1,", before a field is looked for.
        QTest::newRow("too many fields") << head + "1\r\n0,1,65\r\n" << "it is damaged at character 81";
        QTest::newRow("name with a blank") << head + "1\r\n0,1,1\r\ntxt From,1,a\r\n"
                                           << "it is damaged at character 84";
        // The first field line, "txtFrom,1,a" with its line end, takes 13 characters from 84 on,
        // so the repeated name is met at 97.
        QTest::newRow("same name twice")
            << head + "1\r\n0,1,2\r\ntxtFrom,1,a\r\ntxtFrom,1,b\r\n" << "it is damaged at character 97";
        // The length is one above 1048576. It is refused at its own place, 92, and not at the text
        // after it, which is far shorter.
        QTest::newRow("text longer than a field keeps")
            << head + "1\r\n0,1,1\r\ntxtFrom,1048577,a\r\n" << "it is damaged at character 92";
        QTest::newRow("length past the end") << head + "1\r\n0,1,1\r\ntxtFrom,9,abc\r\n"
                                             << "it is damaged at character 94";
        // The text starts at 94 and two characters are taken, so at 96 a "c" stands where the line
        // end must be.
        QTest::newRow("text longer than its length") << head + "1\r\n0,1,1\r\ntxtFrom,2,abc\r\n"
                                                     << "it is damaged at character 96";
        QTest::newRow("bare line feeds") << "KXS,1\n" << "it is damaged at character 6";
        QTest::newRow("something after the last window") << head + "1\r\n0,0,0\r\n\r\n"
                                                         << "it is damaged at character 84";
        // This body is well formed, 73 + 3 + 7 = 83 characters, so the rows that use it get as far
        // as the check sum at 84.
        const QString body = head + "1\r\n0,0,0\r\n";
        QTest::newRow("check sum of another text") << body + QString(64, u'a') + "\r\n"
                                                   << "it is damaged: its check sum does not match";
        // The check sum with its line end takes 66 characters after the 83 of the body, so the
        // first one too many is at 150.
        QTest::newRow("something after the check sum")
            << body + ContentsFile::Digest(body) + "\r\n\r\n" << "it is damaged at character 150";
        // The value would be 1, which fits the text; the number is refused for its run of digits.
        QTest::newRow("a number of twenty digits")
            << head + "1\r\n0,1,1\r\ntxtFrom,00000000000000000001,a\r\n"
            << "it is damaged at character 92";
    }

    void damagedFilesAreRefusedWhole()
    {
        QFETCH(QString, text);
        QFETCH(QString, problem);
        QString why;
        QVERIFY(!ContentsFile::Parse(text, &why));
        QCOMPARE(why, problem);
    }

    // A contents file that was written with another layout, or that an
    // older program left beside a layout it rewrote, gives nothing to anyone.
    void onlyTheLayoutItWasWrittenWithTakesIt_data()
    {
        QTest::addColumn<Records>("layoutRecords");
        QTest::addColumn<QString>("problem");
        const Records saved = sampleRecords();
        // Made afresh, not copied from saved: a copied list would share its records, and the move
        // would then change the saved ones too.
        Records moved = sampleRecords();
        moved[1]->Left = 15;
        QTest::newRow("same layout") << sampleRecords() << "";
        QTest::newRow("a window moved since") << moved << "it belongs to another layout";
        // These records keep their contents, but the layout text made from them has none; what
        // differs is the text and so its digest.
        QTest::newRow("fewer windows") << Records{saved[0], saved[1]} << "it belongs to another layout";
        QTest::newRow("more windows") << Records{saved[0], saved[1], saved[2], record(17)}
                                      << "it belongs to another layout";
    }

    void onlyTheLayoutItWasWrittenWithTakesIt()
    {
        QFETCH(Records, layoutRecords);
        QFETCH(QString, problem);
        const Records saved = sampleRecords();
        const QString contents = ContentsFile::Format(LayoutFile::Format(saved, 2460), saved);

        const QString layout = LayoutFile::Format(layoutRecords, 2460);
        const auto read = LayoutFile::Parse(layout);
        QVERIFY(read);
        QCOMPARE(ContentsFile::Restore(contents, layout, read->records), problem);
        if (problem.isEmpty()) {
            QCOMPARE(contentsOfRecords(read->records), contentsOfRecords(saved));
            return;
        }
        // A refusal must leave no record partly filled.
        for (const auto &r : read->records)
            QVERIFY(r->Contents.IsEmpty());
    }

    // The tie to the layout text is checked, and so are the count and the
    // types, should two layouts share a text's digest.
    void countAndTypesMustMatchTheLayout()
    {
        const Records saved = sampleRecords();
        const QString layout = LayoutFile::Format(saved, 2460);
        ContentsFile::Content content;
        content.layoutDigest = ContentsFile::LayoutDigest(layout);
        for (const auto &r : saved)
            content.windows.append({r->WinType, r->Contents});
        // Reads the layout again for each call, so no records filled by an earlier one are reused.
        // Format works out the check sum for the altered content, so the file passes as undamaged
        // and the refusal comes from comparing it with the layout.
        const auto restored = [&](const ContentsFile::Content &c) {
            const auto read = LayoutFile::Parse(layout);
            return ContentsFile::Restore(ContentsFile::Format(c), layout, read->records);
        };
        ContentsFile::Content fewer = content;
        fewer.windows.removeLast();
        QCOMPARE(restored(fewer), QStringLiteral("it holds 2 windows and the layout 3"));
        ContentsFile::Content otherType = content;
        // The layout has type 33 at index 1; the message counts windows from 1 and calls it window
        // 2.
        otherType.windows[1].winType = 34;
        QCOMPARE(restored(otherType), QStringLiteral("its window 2 is of another type than the layout's"));
        QCOMPARE(restored(content), QString());
    }

    void aRecordKeepsNamedFieldsWithinTheirLimits()
    {
        WindowContents c;
        QVERIFY(c.IsEmpty());
        QVERIFY(c.SetText("txtV(0)", "1"));
        QVERIFY(!c.IsEmpty());
        QVERIFY(!c.SetText("txt From", "x"));
        QVERIFY(!c.SetText("", "x"));
        QVERIFY(!c.SetText(QString(65, u'a'), "x"));
        QVERIFY(c.SetText(QString(64, u'a'), "x"));
        QVERIFY(c.SetText("txtV(0)", "2")); // replaces
        QCOMPARE(c.Fields().size(), 2);
        QCOMPARE(c.Text(u"txtV(0)"), std::optional<QString>("2"));
        QCOMPARE(c.Text(u"txtV(1)"), std::nullopt);
        // Starts at 2 because two fields are held already; the replaced text added none. The loop
        // fills the record to MaxFields, and one more new name is then refused.
        for (int i = 2; i < WindowContents::MaxFields; ++i)
            QVERIFY(c.SetText(QStringLiteral("f%1").arg(i), "x"));
        QVERIFY(!c.SetText("oneTooMany", "x"));

        // The longest text a field keeps, and never half a character of a longer one.
        WindowContents big;
        // A text that is too long is shortened and still accepted, unlike a bad name.
        QVERIFY(big.SetText("t", QString(WindowContents::MaxTextLength + 5, u'x')));
        QCOMPARE(big.Text(u"t")->size(), WindowContents::MaxTextLength);
        // One unit below the limit plus a surrogate pair makes MaxTextLength + 1 units. A cut at
        // the limit would keep half of the pair, so the whole pair goes and one unit less is kept.
        const QString pairAtTheCut =
            QString(WindowContents::MaxTextLength - 1, u'x') + QStringLiteral("\U0001F600");
        QVERIFY(big.SetText("t", pairAtTheCut));
        QCOMPARE(big.Text(u"t")->size(), WindowContents::MaxTextLength - 1);
    }

    void numbersAndFlagsAreReadStrictly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("number");
        QTest::addColumn<std::optional<bool>>("flag");
        // An empty optional means that the text is no number or no flag, which is not the same as
        // 0 or false. The numbers are read with the range -100 to 100, so 101 gives none.
        QTest::newRow("digits") << "42" << std::optional<qint64>(42) << std::optional<bool>();
        QTest::newRow("negative") << "-7" << std::optional<qint64>(-7) << std::optional<bool>();
        QTest::newRow("above the range") << "101" << std::optional<qint64>() << std::optional<bool>();
        QTest::newRow("blank") << " 4" << std::optional<qint64>() << std::optional<bool>();
        QTest::newRow("fraction") << "4.0" << std::optional<qint64>() << std::optional<bool>();
        QTest::newRow("sign alone") << "-" << std::optional<qint64>() << std::optional<bool>();
        QTest::newRow("empty") << "" << std::optional<qint64>() << std::optional<bool>();
        QTest::newRow("true") << "#TRUE#" << std::optional<qint64>() << std::optional<bool>(true);
        QTest::newRow("false") << "#FALSE#" << std::optional<qint64>() << std::optional<bool>(false);
        QTest::newRow("true in other case") << "#true#" << std::optional<qint64>() << std::optional<bool>();
    }

    void numbersAndFlagsAreReadStrictly()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, number);
        QFETCH(std::optional<bool>, flag);
        WindowContents c;
        c.SetText("f", text);
        QCOMPARE(c.Number(u"f", -100, 100), number);
        QCOMPARE(c.Flag(u"f"), flag);
        // A field that was never set gives the same answer as one whose text is no number.
        QCOMPARE(c.Number(u"missing", -100, 100), std::nullopt);
    }
};

KESTRIX_TEST_MAIN(ContentsFileTest);
#include "tst_contentsfile.moc"
