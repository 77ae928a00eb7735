#pragma once
// The open and save dialogs of the Checklists tool. They start in a folder
// that exists and that the user was in, never where the toolkit last was, and
// list a folder without opening any file in it: a named pipe, a device or a
// file that never ends (as in /proc) cannot stall the program.
#include <QString>

class QWidget;

namespace ChecklistFileDialog {

// Asks for a checklist to open or a file to save one to, starting in
// StartFolder(currentFile). Empty when the user cancels.
QString Ask(QWidget *parent, bool forSaving, const QString &currentFile);

// The first of these that is an existing folder: the folder of the last
// checklist chosen in a dialog since the program started, the folder of
// `currentFile`, the documents folder, home, the root folder.
QString StartFolder(const QString &currentFile);

// Forgets the folder of the last checklist chosen.
void ForgetLastFolder();

} // namespace ChecklistFileDialog
