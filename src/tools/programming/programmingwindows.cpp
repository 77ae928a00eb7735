#include "programmingwindows.h"

#include "frmBinaryCalculator.h"
#include "toolfactory.h"

namespace ProgrammingWindows {

void Register()
{
    ToolFactory::Add<frmBinaryCalculator>(QStringLiteral("frmBinaryCalculator"));
}

} // namespace ProgrammingWindows
