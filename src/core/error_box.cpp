/*
 * Holds one message-box handler; reports go to it, or nowhere while none is set.
 */
#include "core/error_box.h"

namespace {

ErrorBoxHandler errorBoxHandler = nullptr;

}  // namespace

void setErrorBoxHandler(ErrorBoxHandler handler) { errorBoxHandler = handler; }

void reportErrorBox(const char* caption, const char* text)
{
    if (errorBoxHandler)
        errorBoxHandler(caption, text);
}
