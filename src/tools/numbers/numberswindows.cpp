/*
 * Ties the window classes of the number and unit tools to their names in the tool factory. Each
 * string repeats its class name exactly, so renaming a class means changing both.
 */
#include "numberswindows.h"

#include "frmConvert2.h"
#include "frmConvert3.h"
#include "frmMath1.h"
#include "frmMath2.h"
#include "frmMath3.h"
#include "frmMath4.h"
#include "toolfactory.h"

namespace NumbersWindows {

void Register()
{
    ToolFactory::Add<frmConvert2>(QStringLiteral("frmConvert2"));
    ToolFactory::Add<frmConvert3>(QStringLiteral("frmConvert3"));
    ToolFactory::Add<frmMath1>(QStringLiteral("frmMath1"));
    ToolFactory::Add<frmMath2>(QStringLiteral("frmMath2"));
    ToolFactory::Add<frmMath3>(QStringLiteral("frmMath3"));
    ToolFactory::Add<frmMath4>(QStringLiteral("frmMath4"));
}

} // namespace NumbersWindows
