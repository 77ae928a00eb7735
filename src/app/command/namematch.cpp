/*
 * Finds which candidate a query names by folding both sides with Normalise and comparing. One loop
 * in Find collects two id lists, names equal to the query and names that begin with it, and
 * fromMatches turns one of them into the result. The second list counts only when the first is
 * empty, so a short name stays reachable beside longer ones that start with it.
 */
#include "namematch.h"

namespace NameMatch {

QString Normalise(const QString &name)
{
    // Compatibility decomposition splits an accented letter into its base letter and combining
    // marks, which the loop can then drop: é is compared as e.
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.isSpace() || c.category() == QChar::Mark_NonSpacing)
            continue;
        out += c;
    }
    return out.toCaseFolded();
}

namespace {

Result fromMatches(const QList<int> &ids, const QList<Candidate> &candidates)
{
    Result result;
    if (ids.isEmpty())
        return result;
    if (ids.size() == 1) {
        result.kind = Result::Found;
        result.id = ids.first();
        return result;
    }
    result.kind = Result::Ambiguous;
    for (const int id : ids)
        for (const Candidate &candidate : candidates)
            if (candidate.id == id) {
                result.candidates << candidate.names.value(0);
                break;
            }
    return result;
}

} // namespace

Result Find(const QString &query, const QList<Candidate> &candidates)
{
    const QString wanted = Normalise(query);
    if (wanted.isEmpty())
        return {};
    QList<int> exact;
    QList<int> starting;
    for (const Candidate &candidate : candidates) {
        bool isExact = false;
        bool starts = false;
        for (const QString &name : candidate.names) {
            const QString normal = Normalise(name);
            isExact = isExact || normal == wanted;
            starts = starts || normal.startsWith(wanted);
        }
        // Ids are collected once each, so two matching names of one candidate are still a single
        // match.
        if (isExact && !exact.contains(candidate.id))
            exact << candidate.id;
        if (starts && !starting.contains(candidate.id))
            starting << candidate.id;
    }
    return fromMatches(exact.isEmpty() ? starting : exact, candidates);
}

} // namespace NameMatch
