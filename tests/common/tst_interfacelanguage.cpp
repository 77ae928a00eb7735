/*
 * Checks which translation is chosen from the four language variables of a Unix environment and
 * the names for which a translation exists. The variables come in as plain strings and the lookup
 * as a predicate, so the test touches neither the process environment nor the disk. A variable
 * that is empty counts as not set, and an empty result means that no translation is used.
 */
#include "interfacelanguage.h"
#include "testmain.h"

#include <QTest>

using InterfaceLanguage::Environment;

class InterfaceLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void choose_data();
    void choose();
};

void InterfaceLanguageTest::choose_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("expected");

    const QStringList german{QStringLiteral("de")};
    QTest::newRow("German desktop") << "" << "" << "de_DE.UTF-8" << "" << german << "de";
    QTest::newRow("Austrian desktop takes German") << "" << "" << "de_AT.UTF-8" << "" << german << "de";
    // The full name is tried before the bare language: de_AT wins when it exists, and without it
    // the search falls back to de as in the row above.
    QTest::newRow("a country's own file first")
        << "" << "" << "de_AT.UTF-8" << "" << QStringList{"de", "de_AT"} << "de_AT";
    QTest::newRow("modifier and codeset dropped") << "" << "" << "de_DE.ISO-8859-15@euro" << "" << german << "de";
    QTest::newRow("English desktop") << "" << "" << "en_US.UTF-8" << "" << german << "";
    QTest::newRow("C locale") << "" << "" << "C" << "" << german << "";
    QTest::newRow("C.UTF-8 locale") << "" << "" << "C.UTF-8" << "" << german << "";
    QTest::newRow("POSIX locale") << "" << "" << "POSIX" << "" << german << "";
    QTest::newRow("nothing set") << "" << "" << "" << "" << german << "";
    QTest::newRow("no translation for French") << "" << "" << "fr_FR.UTF-8" << "" << german << "";
    QTest::newRow("LC_ALL over LANG") << "C.UTF-8" << "" << "de_DE.UTF-8" << "" << german << "";
    QTest::newRow("LC_ALL German over LANG") << "de_DE.UTF-8" << "" << "en_US.UTF-8" << "" << german << "de";
    QTest::newRow("LC_MESSAGES over LANG") << "" << "de_DE.UTF-8" << "en_GB.UTF-8" << "" << german << "de";
    QTest::newRow("LC_ALL over LC_MESSAGES") << "en_GB.UTF-8" << "de_DE.UTF-8" << "" << "" << german << "";
    // LANGUAGE lists languages in order of preference, as gettext reads it.
    QTest::newRow("LANGUAGE en over German locale") << "" << "" << "de_DE.UTF-8" << "en" << german << "";
    // English ends the search with an empty result although it is not among the available names.
    // If it were skipped like a missing language, the next entry would give de.
    QTest::newRow("LANGUAGE en_US:de") << "" << "" << "de_DE.UTF-8" << "en_US:de" << german << "";
    QTest::newRow("LANGUAGE de over English locale") << "" << "" << "en_US.UTF-8" << "de" << german << "de";
    QTest::newRow("LANGUAGE skips a language without a file")
        << "" << "" << "en_US.UTF-8" << "fr:de:en" << german << "de";
    QTest::newRow("LANGUAGE falls back to the locale") << "" << "" << "de_DE.UTF-8" << "fr:it" << german << "de";
    QTest::newRow("LANGUAGE with empty entries") << "" << "" << "en_US.UTF-8" << "::de" << german << "de";
    // LANGUAGE only refines a locale that asks for translation. With C, or with no locale set, the
    // result is empty whatever it lists.
    QTest::newRow("LANGUAGE ignored under C") << "C.UTF-8" << "" << "" << "de" << german << "";
    QTest::newRow("LANGUAGE ignored without a locale") << "" << "" << "" << "de" << german << "";
    QTest::newRow("LANGUAGE entry C means English") << "" << "" << "de_DE.UTF-8" << "C:de" << german << "";
    // The available names include the path, so a lookup alone would accept it. The name itself
    // must be turned down, after which the search goes on to de.
    QTest::newRow("a name with a path is passed over")
        << "" << "" << "de_DE.UTF-8" << "../../tmp/x:de" << QStringList{"de", "../../tmp/x"} << "de";
    QTest::newRow("a locale with a path is no language")
        << "" << "" << "../de" << "" << QStringList{"../de", "de"} << "";
    QTest::newRow("no translations at all") << "" << "" << "de_DE.UTF-8" << "" << QStringList() << "";
}

void InterfaceLanguageTest::choose()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QStringList, available);
    QFETCH(QString, expected);

    // Environment is filled by position with four strings, so two in the wrong order would still
    // compile and only change the precedence.
    const QString chosen = InterfaceLanguage::Choose(Environment{lcAll, lcMessages, lang, language},
                                                     [&](const QString &name) { return available.contains(name); });
    QCOMPARE(chosen, expected);
}

KESTRIX_TEST_MAIN(InterfaceLanguageTest);
#include "tst_interfacelanguage.moc"
