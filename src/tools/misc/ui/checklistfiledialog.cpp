#include "checklistfiledialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace ChecklistFileDialog {

namespace {

// The folder of the last checklist chosen; the program's own, not the
// toolkit's remembered folder, which outlives the program and may name any
// place (even /proc).
QString g_lastFolder;

// Pictures and type names from a file's name alone. The toolkit's own
// provider reads the first bytes of a file whose name says nothing, on the
// interface thread: a file that never answers (/proc/kmsg, a FUSE file)
// would hang the whole program.
class NameOnlyIconProvider : public QFileIconProvider
{
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }

    QIcon icon(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QFileIconProvider::icon(Folder);
        const QIcon themed = QIcon::fromTheme(mimeOf(info).iconName());
        return themed.isNull() ? QFileIconProvider::icon(File) : themed;
    }

    QString type(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QCoreApplication::translate("ChecklistFileDialog", "Folder");
        return mimeOf(info).comment();
    }

private:
    QMimeType mimeOf(const QFileInfo &info) const
    {
        return m_mimes.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }
    QMimeDatabase m_mimes;
};

bool isFolder(const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// While a dialog is being made, before it takes the folder it is given or
// the icon provider above, the toolkit lists the folder it remembers: the
// last folder of a dialog in this process, else the one in its settings,
// which every program built on it shares (/proc, say). Both are made the
// folder the dialog is to show.
void rememberInSettings(const QString &folder)
{
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    settings.setValue(QStringLiteral("FileDialog/lastVisited"), QUrl::fromLocalFile(folder).toString());
}

} // namespace

QString StartFolder(const QString &currentFile)
{
    const QString candidates[] = {
        g_lastFolder,
        currentFile.isEmpty() ? QString() : QFileInfo(currentFile).absolutePath(),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QDir::homePath(),
    };
    for (const QString &folder : candidates)
        if (isFolder(folder))
            return QDir(folder).absolutePath();
    return QDir::rootPath();
}

QString Ask(QWidget *parent, bool forSaving, const QString &currentFile)
{
    const QString folder = StartFolder(currentFile);
    rememberInSettings(folder);
    QFileDialog dialog(parent, QStringLiteral("Kestrix"), folder);
    NameOnlyIconProvider icons;
    dialog.setIconProvider(&icons);
    dialog.setNameFilter(QCoreApplication::translate("ChecklistFileDialog", "Task Check List (*.tcl)"));
    dialog.setDefaultSuffix(QStringLiteral("tcl"));
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The file's own name is offered only where the file is.
    if (forSaving && !currentFile.isEmpty()) {
        const QFileInfo file(currentFile);
        if (file.absolutePath() == folder)
            dialog.selectFile(file.fileName());
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const QString chosen = accepted ? dialog.selectedFiles().value(0) : QString();
    if (!chosen.isEmpty())
        g_lastFolder = QFileInfo(chosen).absolutePath();
    // The folder the user went to last may be any (/proc again); the next
    // dialog is made remembering one of ours.
    dialog.setDirectory(chosen.isEmpty() ? folder : g_lastFolder);
    return chosen;
}

void ForgetLastFolder() { g_lastFolder.clear(); }

} // namespace ChecklistFileDialog
