/*
 * Ties six form names to their window classes in the shell's factory; Register has to run before a
 * window is wanted by name.
 */
#include "numberswindows.h"

#include "baseconverterwindow.h"
#include "happynumberwindow.h"
#include "lcmgcfwindow.h"
#include "polarrectangularwindow.h"
#include "primefactorswindow.h"
#include "toolfactory.h"
#include "unitconverterwindow.h"

namespace NumbersWindows {

void Register()
{
    ToolFactory::Add<UnitConverterWindow>(QStringLiteral("frmConvert2"));
    ToolFactory::Add<PolarRectangularWindow>(QStringLiteral("frmConvert3"));
    // The key is also the object name that LcmGcfWindow gives itself.
    ToolFactory::Add<LcmGcfWindow>(QStringLiteral("frmMath1"));
    ToolFactory::Add<PrimeFactorsWindow>(QStringLiteral("frmMath2"));
    ToolFactory::Add<BaseConverterWindow>(QStringLiteral("frmMath3"));
    ToolFactory::Add<HappyNumberWindow>(QStringLiteral("frmMath4"));
}

} // namespace NumbersWindows
