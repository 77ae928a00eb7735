#pragma once
// The layout's record of one tool window: its type, place and outer size in
// twips, and the file it works on; and what it held, which is kept in the
// contents file beside the layout file, not in the layout file's line.
#include "windowcontents.h"

#include <QString>

class FieldReader;
class FieldWriter;

class LayoutRecord
{
public:
    qint32 WinType = 0;
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Width = 0;
    qint32 Height = 0;
    QString FileName;
    WindowContents Contents;

    // One line: WinType,Left,Top,Width,Height,"FileName".
    void Save(FieldWriter &out) const;
    // Reads the six fields in order; at the first field that cannot be read,
    // that field and the ones after it keep their values. False when not even
    // the window type could be read.
    bool Load(FieldReader &in);
};
