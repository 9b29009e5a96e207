/*
 * Adds a final full stop when the last byte sorts above '.': "Disk full" becomes "Disk full.",
 * while "Done!" stays as it is.
 */
#include "core/exceptions.h"

namespace hohmodar {

std::string ErrorReportText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + '.';
    return message;
}

} // namespace hohmodar
