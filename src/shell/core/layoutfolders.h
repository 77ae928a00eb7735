#pragma once
// Where a file of the user's layout lives. It is saved beside the program
// when that works and otherwise in the user's data folder, so either place
// may hold a copy, and either copy may be the stale one. Reading takes the
// newer copy (a folder, pipe or device at a place counts as no copy), and
// every save leaves the copy it wrote the newer one, so the next start and
// "Reload layout" read exactly what the last successful save wrote.
#include <QString>

namespace LayoutFolders {

struct Places
{
    QString beside; // in the program folder
    QString data;   // in the user's data folder; empty when there is none
};

// The two places of the file `fileName` ("<user>.kxl").
Places For(const QString &fileName);

// The copy to read: the newer of the two, the one beside the program when
// both are as old; empty when neither place holds a file.
QString ToRead(const Places &places);

// Replaces the file with `text`: beside the program, else in the user's
// data folder (made when missing). Gives the path written (files that go
// with this one belong beside it); empty when neither could be written: the
// earlier files then stay as they were, and `error` says, one line per
// place, where and why it failed.
QString Save(const Places &places, const QString &text, QString *error = nullptr);

} // namespace LayoutFolders
