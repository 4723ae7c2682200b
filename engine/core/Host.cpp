/*
 * Writes a host message as one error line, the title before the text.
 */
#include "core/Host.h"

#include "core/Report.h"

namespace floe {

void Host::showMessage(const std::string& title, const std::string& text) {
    reportError(title + ": " + text);
}

}  // namespace floe
