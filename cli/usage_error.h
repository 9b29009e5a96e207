#pragma once
#include <stdexcept>

namespace hohmodar::cli {

// A command line that cannot be run as given; the message is one line, shown with status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace hohmodar::cli
