/*
 * Rewrites text as leet, as letter numbers or as pig latin, and turns the first two back into
 * text. Leet handles whole letter groups first and single characters after, while pig latin
 * collects each word in a PigWord and writes it out when a separator arrives. The way back is not
 * exact: LeetToText returns lower case, and digits that were in the source text can come back as
 * letters.
 */
#include "codetransforms.h"

#include "plaintransforms.h"
#include "programrandom.h"
#include "replaceall.h"
#include "textlimit.h"

#include <cstdint>

// Draws from the program's generator; the overload below takes any source, so a fixed sequence
// gives a repeatable result.
QString TextToLeet(const QString &text) { return TextToLeet(text, ProgramRandom::Next); }

QString TextToLeet(const QString &text, const std::function<double()> &random)
{
    try {
        // Groups go before single letters, since the loop would turn "you" into "y0u". The
        // characters of "j00" and "x0r" pass through the loop unchanged, so "hacker" ends as
        // "h@x0r" or "h4x0r".
        QString input = ReplaceAll(text, QStringLiteral("you"), QStringLiteral("j00"));
        input = ReplaceAll(input, QStringLiteral("cker"), QStringLiteral("x0r"));

        QString out;
        out.reserve(input.size() + input.size() / 4);
        for (QChar c : input) {
            QString r;
            switch (c.unicode()) {
            case u'a':
            case u'A':
                r = random() < 0.5 ? QStringLiteral("@") : QStringLiteral("4");
                break;
            case u'e':
            case u'E':
                r = QStringLiteral("3");
                break;
            case u'f':
            case u'F':
                r = QStringLiteral("ph");
                break;
            case u't':
                r = random() < 0.5 ? QStringLiteral("7") : QStringLiteral("+");
                break;
            case u'o':
            case u'O':
                r = QStringLiteral("0");
                break;
            case u'i':
            case u'I':
                r = QStringLiteral("1");
                break;
            case u'g':
            case u'G':
                r = QStringLiteral("9");
                break;
            case u's':
            case u'S':
                r = QStringLiteral("$");
                break;
            case u'w':
            case u'W':
                r = QStringLiteral("\\/\\/");
                break;
            case u'k':
            case u'K':
                r = QStringLiteral("|<");
                break;
            default:
                // Unchanged, and so unchanged by the upper-casing below too.
                out += c;
                continue;
            }
            // A character that is its own upper-case form (a capital) gets its
            // replacement in upper case: F becomes PH.
            if (c.toUpper() == c)
                r = r.toUpper();
            out += r;
        }
        return out;
    } catch (...) {
        return QString();
    }
}

QString LeetToText(const QString &text)
{
    try {
        // Lower-casing first lets the lower-case patterns below match "PH" or "X0R" too.
        QString s = ToLowerCase(text);
        // The groups must be replaced before the loop, which would turn "j00" into "joo" and leave
        // nothing to match.
        s = ReplaceAll(s, QStringLiteral("j00"), QStringLiteral("you"));
        s = ReplaceAll(s, QStringLiteral("x0r"), QStringLiteral("cker"));
        s = ReplaceAll(s, QStringLiteral("\\/\\/"), QStringLiteral("w"));
        s = ReplaceAll(s, QStringLiteral("|<"), QStringLiteral("k"));
        s = ReplaceAll(s, QStringLiteral("ph"), QStringLiteral("f"));
        // Real digits cannot be told from leet ones: "1990" comes back as "iggo".
        for (QChar &c : s) {
            switch (c.unicode()) {
            case u'@':
            case u'4':
                c = u'a';
                break;
            case u'3':
                c = u'e';
                break;
            case u'+':
            case u'7':
                c = u't';
                break;
            case u'0':
                c = u'o';
                break;
            case u'1':
                c = u'i';
                break;
            case u'9':
                c = u'g';
                break;
            case u'$':
                c = u's';
                break;
            default:
                break;
            }
        }
        return s;
    } catch (...) {
        return QString();
    }
}

QString TextToNumbers(const QString &text)
{
    const QString upper = ToUpperCase(text);
    QString out;
    out.reserve(upper.size() * 3);
    for (QChar c : upper) {
        const char16_t u = c.unicode();
        if (u >= 'A' && u <= 'Z') {
            // A is 65, so it gets place 1 and Z gets 26. The space after each number keeps
            // neighbours apart: "Hi 5" becomes "8 9  5", with two spaces before the 5.
            const int place = u - 64;
            if (place >= 10)
                out += QChar(u'0' + place / 10);
            out += QChar(u'0' + place % 10);
            out += u' ';
        } else {
            out += c;
        }
    }
    return out;
}

QString NumbersToText(const QString &text)
{
    try {
        // The added space ends a number at the very end of the text, which would otherwise never
        // be written.
        const QString input = text + QLatin1Char(' ');
        QString out;
        out.reserve(input.size());
        qint32 number = 0;
        for (QChar c : input) {
            const char16_t u = c.unicode();
            if (u >= '0' && u <= '9') {
                const int digit = u - '0';
                // Tested before multiplying, so the sum cannot overflow: 214748364 still accepts a
                // 7, giving 2147483647, but an 8 makes the whole result empty.
                if (number > (INT32_MAX - digit) / 10)
                    return QString(); // the digit run left the 32-bit range
                number = number * 10 + digit;
                continue;
            }
            // The letter takes the place of the character that ended the number, so "8 9" gives
            // "HI". A number outside 1 to 26 is dropped and only that character is kept.
            if (number >= 1 && number <= 26)
                out += QChar(char16_t(number + 64));
            else
                out += c;
            number = 0;
        }
        return out;
    } catch (...) {
        return QString();
    }
}

namespace {

// Only ASCII letters and the apostrophe belong to a word: "don't" stays whole, while an accented
// letter ends the word and is copied as it is.
bool isWordCharacter(char16_t u)
{
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '\'';
}

bool isVowel(char16_t u)
{
    switch (u) {
    case 'A': case 'E': case 'I': case 'O': case 'U':
    case 'a': case 'e': case 'i': case 'o': case 'u':
        return true;
    default:
        return false;
    }
}

// One word being gathered: the letters before the first vowel go to prefix, the rest to stem.
// "Hello" splits into "H" and "ello" and is written as "Ellohay". The letter y counts as a
// consonant.
struct PigWord
{
    QString prefix;
    QString stem;
    bool vowelSeen = false;
    bool qStart = false;
    bool capital = false;

    bool isEmpty() const { return prefix.isEmpty() && stem.isEmpty(); }

    void add(QChar c)
    {
        const char16_t u = c.unicode();
        if (vowelSeen) {
            stem += c;
        } else if (isVowel(u)) {
            // The vowel right after a leading q moves with it, so "quick" becomes "ickquay".
            if (qStart)
                prefix += c;
            else
                stem += c;
            vowelSeen = true;
        } else {
            // Noted only for a leading consonant, because a leading vowel stays at the front with
            // its own capital.
            if (prefix.isEmpty() && u >= 'A' && u <= 'Z')
                capital = true;
            prefix += c;
            if (prefix.size() == 1 && (u == 'q' || u == 'Q'))
                qStart = true;
        }
    }

    // Writes the word and empties it for the next one. A word without a vowel has no stem: "Hmm"
    // becomes "hmmay".
    void finishInto(QString &out)
    {
        if (capital && !stem.isEmpty())
            stem[0] = stem[0].toUpper();
        QString suffix = prefix.isEmpty() ? QStringLiteral("way")
                                          : prefix.toLower() + QStringLiteral("ay");
        // A stem all in capitals marks a capitalised word, so "HELLO" becomes "ELLOHAY". One
        // letter is not enough to tell: "Go" becomes "Ogay" and "I" becomes "Iway".
        if (stem.size() > 1 && stem == stem.toUpper())
            suffix = suffix.toUpper();
        out += stem;
        out += suffix;
        *this = PigWord();
    }
};

} // namespace

// The extra 1 is the space PigLatin appends, so a text of exactly TextLimit characters is already
// cut.
bool PigLatinCutsText(const QString &text) { return text.size() + 1 > TextLimit; }

QString PigLatin(const QString &text)
{
    // The space ends the last word and stays in the result: "hi" gives "ihay" and a space.
    const QString input = CutToLimit(text + QLatin1Char(' '));

    QString out;
    out.reserve(input.size() + input.size() / 2);
    PigWord word;
    for (QChar c : input) {
        if (isWordCharacter(c.unicode())) {
            word.add(c);
            continue;
        }
        // Without this test, each of two separators in a row would write a stray "way".
        if (!word.isEmpty())
            word.finishInto(out);
        out += c;
    }
    // Only a cut text can end inside a word.
    if (!word.isEmpty())
        word.finishInto(out);
    return out;
}
