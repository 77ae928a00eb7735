#include "numberswindows.h"

#include "unitconverterwindow.h"
#include "polarrectangularwindow.h"
#include "lcmgcfwindow.h"
#include "primefactorswindow.h"
#include "baseconverterwindow.h"
#include "happynumberwindow.h"
#include "toolfactory.h"

namespace NumbersWindows {

void Register()
{
    ToolFactory::Add<UnitConverterWindow>(QStringLiteral("frmConvert2"));
    ToolFactory::Add<PolarRectangularWindow>(QStringLiteral("frmConvert3"));
    ToolFactory::Add<LcmGcfWindow>(QStringLiteral("frmMath1"));
    ToolFactory::Add<PrimeFactorsWindow>(QStringLiteral("frmMath2"));
    ToolFactory::Add<BaseConverterWindow>(QStringLiteral("frmMath3"));
    ToolFactory::Add<HappyNumberWindow>(QStringLiteral("frmMath4"));
}

} // namespace NumbersWindows
