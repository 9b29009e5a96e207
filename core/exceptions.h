#pragma once
#include <exception>
#include <string>

namespace hohmodar {

// Every failure the program reports carries its message as narrow text in the program's code page.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A date that does not exist, such as month 13 of a weekday rule.
class EConvertError : public Exception {
    using Exception::Exception;
};

// A profile file that could not be written: "Unable to write to <path>".
class EIniFileException : public Exception {
    using Exception::Exception;
};

// "Cannot open file "<path>". <reason>"
class EFOpenError : public Exception {
    using Exception::Exception;
};

// "Cannot create file "<path>". <reason>"
class EFCreateError : public Exception {
    using Exception::Exception;
};

// The report view refused text because its length limit was reached.
class ELineInsertionError : public Exception {
public:
    ELineInsertionError() : Exception("RichEdit line insertion error") {}
};

// The text the application error report shows for a message: a full stop is added when the last
// character sorts after "." (a letter or a digit, for example).
std::string ErrorReportText(const std::string& message);

} // namespace hohmodar
