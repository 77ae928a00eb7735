#include "layoutrecord.h"

#include "fieldfile.h"

void LayoutRecord::Save(FieldWriter &out) const
{
    out.Integer(WinType).Integer(Left).Integer(Top).Integer(Width).Integer(Height)
        .String(FileName).EndLine();
}

bool LayoutRecord::Load(FieldReader &in)
{
    qint32 *const numbers[] = {&WinType, &Left, &Top, &Width, &Height};
    for (qint32 *field : numbers) {
        const auto value = in.ReadInteger(32);
        if (!value)
            return field != &WinType;
        *field = qint32(*value);
    }
    if (const auto name = in.ReadString())
        FileName = *name;
    return true;
}
