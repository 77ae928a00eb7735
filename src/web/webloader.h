#pragma once
// Loads the web module from the program folder when it is first needed.
#include "webpart.h"

#include <QString>

namespace WebLoader {

struct Result
{
    WebPart::CreateFunction create = nullptr; // null when the module could not be used
    QString error;                            // then: why, in plain words
};

// The module in the program folder; call it on the user-interface thread of
// a running application. Once loaded it is kept for the rest of
// the run (the engine cannot be shut down and started again); a failure is
// tried again at the next call.
Result Load();

} // namespace WebLoader
