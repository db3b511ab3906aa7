/*
 * Counts every X error in one atomic counter; callers compare the count before and after a synced
 * request.
 */
#include "platform/x11/x11_errors.h"

#include <atomic>

namespace platform::x11 {
namespace {

std::atomic<unsigned long> errors{0};

int countError(Display*, XErrorEvent*)
{
    ++errors;
    return 0;
}

}  // namespace

void installQuietErrorHandler()
{
    XSetErrorHandler(countError);
}

unsigned long errorCount() { return errors.load(); }

}  // namespace platform::x11
