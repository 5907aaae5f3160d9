/*
 * Points standard error at /dev/null, keeping a duplicate of the original descriptor that the
 * destructor puts back. If no duplicate can be made, standard error is left alone.
 */
#include "engine/platform/QuietLibraries.h"

#include <fcntl.h>
#include <unistd.h>

namespace tuskwatch {

QuietLibraries::QuietLibraries() : _standardError(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (_standardError < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietLibraries::~QuietLibraries() {
    if (_standardError < 0) return;
    dup2(_standardError, STDERR_FILENO);
    close(_standardError);
}

}  // namespace tuskwatch
