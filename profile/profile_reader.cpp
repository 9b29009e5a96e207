#include "profile/profile_reader.h"

#include "profile/profile_encoding.h"
#include "profile/profile_lines.h"

namespace hohmodar {
namespace {

std::string_view WithoutQuotePair(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

std::unique_ptr<ProfileDocument> ReadProfile(std::string fileBytes, unsigned codePage)
{
    const ProfileEncoding encoding = EncodingOf(fileBytes);
    std::string text = encoding == ProfileEncoding::Narrow
                           ? std::move(fileBytes)
                           : ToNarrow(std::string_view(fileBytes).substr(ByteOrderMarkSize(encoding)), encoding, codePage);
    auto document = std::make_unique<ProfileDocument>(std::move(text), FoldTableFor(codePage));

    const std::string_view all = document->Text();
    const ByteUnits units(all);
    LineSplitter<ByteUnits> lines(units);
    ProfileSection* section = document->AddSection(""); // the lines before the first header
    LineSpan line;
    while (lines.Next(line)) {
        const LineShape shape = ShapeOf(units, line);
        if (shape.kind == LineShape::Kind::Header) {
            section = document->AddSection(all.substr(shape.nameBegin, shape.nameEnd - shape.nameBegin));
        } else if (shape.kind == LineShape::Kind::Key && section && shape.nameEnd > shape.nameBegin) {
            section->Add(all.substr(shape.nameBegin, shape.nameEnd - shape.nameBegin),
                         WithoutQuotePair(all.substr(shape.valueBegin, shape.valueEnd - shape.valueBegin)));
        }
    }
    return document;
}

} // namespace hohmodar
