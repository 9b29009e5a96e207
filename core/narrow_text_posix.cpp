#include "core/narrow_text.h"

#include <cerrno>
#include <stdexcept>

#include <iconv.h>

#include "core/utf8_sequence.h"

namespace hohmodar {
namespace {

std::string CodePageName(unsigned codePage)
{
    return "CP" + std::to_string(codePage);
}

class Converter {
public:
    Converter(const std::string& to, const std::string& from) : handle_(iconv_open(to.c_str(), from.c_str()))
    {
        // iconv_open reports an unknown pair of encodings as (iconv_t)-1, so construction throws
        // rather than keep a handle it cannot use.
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("no text conversion from " + from + " to " + to);
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of input; onInvalid is called at each byte sequence that cannot be converted and
    // returns how many input bytes to skip, having appended its stand-in to output.
    template <typename OnInvalid>
    std::string Run(std::string_view input, OnInvalid onInvalid)
    {
        std::string output;
        output.reserve(input.size() * 2 + 16);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t done = iconv(handle_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, static_cast<std::size_t>(out - buffer));
            if (done != static_cast<std::size_t>(-1))
                continue;
            // E2BIG only means the 4096-byte buffer filled; the output was already appended, so
            // the next turn of the loop goes on with an empty buffer.
            if (errno == E2BIG)
                continue;
            // EILSEQ, or EINVAL for a sequence cut off at the end.
            const std::size_t skip = std::min(inLeft, onInvalid(std::string_view(in, inLeft), output));
            in += skip;
            inLeft -= skip;
            // Resets the conversion state, so text after the skipped bytes starts fresh.
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        return output;
    }

private:
    iconv_t handle_;
};

} // namespace

std::string NarrowToEncoded(std::string_view narrow, const std::string& toEncoding, unsigned codePage)
{
    Converter converter(toEncoding, CodePageName(codePage));
    return converter.Run(narrow, [](std::string_view, std::string& output) {
        output += "\xEF\xBF\xBD";
        return std::size_t{1};
    });
}

std::string Utf8ToNarrow(std::string_view utf8, std::size_t* replaced, unsigned codePage)
{
    std::size_t count = 0;
    Converter converter(CodePageName(codePage), "UTF-8");
    std::string result = converter.Run(utf8, [&count](std::string_view rest, std::string& output) {
        output += '?';
        ++count;
        return ValidUtf8Prefix(rest);
    });
    if (replaced)
        *replaced = count;
    return result;
}

std::string EncodedToNarrow(std::string_view bytes, const std::string& fromEncoding, std::size_t* replaced,
                            unsigned codePage)
{
    std::size_t invalid = 0;
    Converter toUtf8("UTF-8", fromEncoding);
    const std::string utf8 = toUtf8.Run(bytes, [&invalid](std::string_view, std::string& output) {
        output += '?';
        ++invalid;
        return std::size_t{1};
    });
    std::size_t unmappable = 0;
    // The second pass counts the characters the code page cannot hold, which are added to the
    // first pass's count of unreadable bytes.
    std::string result = Utf8ToNarrow(utf8, &unmappable, codePage);
    if (replaced)
        *replaced = invalid + unmappable;
    return result;
}

} // namespace hohmodar
