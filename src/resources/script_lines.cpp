#include "resources/script_lines.h"

bool ScriptLines::next()
{
    if (exhausted_) {
        line_[0] = '\0';
        return false;
    }
    // A last line without a line break still counts; the read after it finds nothing.
    if (file_.readLine(line_, sizeof line_) == 0) {
        exhausted_ = true;
        return line_[0] != '\0';
    }
    return true;
}
