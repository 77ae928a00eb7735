#pragma once
// Finding what a user named on the command line (a tool, a unit, a nesting
// type, an operation) among the names it may have: without regard to case,
// accents or spaces, and by any unique beginning.
#include <QList>
#include <QString>
#include <QStringList>

namespace NameMatch {

// The form names are compared in: accents dropped, spaces dropped, case folded.
QString Normalise(const QString &name);

// One thing that can be named, under one or more names; the first is the one
// shown to the user.
struct Candidate
{
    int id = 0;
    QStringList names;
};

struct Result
{
    enum Kind { None, Found, Ambiguous };
    Kind kind = None;
    int id = 0;             // when Found
    QStringList candidates; // when Ambiguous: the first name of each
};

// A name equal to the query wins; otherwise the one thing that some name of
// begins with the query. Several things at either step are ambiguous; an empty
// query names nothing.
Result Find(const QString &query, const QList<Candidate> &candidates);

} // namespace NameMatch
