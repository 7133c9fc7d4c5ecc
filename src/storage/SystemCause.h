#pragma once

#include <QString>

// Why the system refused a file operation, in the user's words: never the system's own English.
namespace SystemCause {

// The cause of the system error `error` (an errno value); a general one for 0 or one unknown.
QString text(int error);

} // namespace SystemCause
