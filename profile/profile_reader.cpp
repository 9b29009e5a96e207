#include "profile/profile_reader.h"

#include "profile/profile_encoding.h"

namespace hohmodar {

ProfileReader::ProfileReader(ProfileDocument& document)
    : document_(document), units_(document.Text()), lines_(units_),
      section_(document.AddSection("")) // the lines before the first header
{
}

bool ProfileReader::ReadLine()
{
    LineSpan line;
    if (done_ || !lines_.Next(line)) {
        done_ = true;
        return false;
    }
    const std::string_view text = document_.Text();
    const LineShape shape = ShapeOf(units_, line);
    if (shape.kind == LineShape::Kind::Header) {
        section_ = document_.AddSection(text.substr(shape.nameBegin, shape.nameEnd - shape.nameBegin));
    } else if (shape.kind == LineShape::Kind::Key && section_ && shape.nameEnd > shape.nameBegin) {
        section_->Add(text.substr(shape.nameBegin, shape.nameEnd - shape.nameBegin),
                      WithoutQuotePair(text.substr(shape.valueBegin, shape.valueEnd - shape.valueBegin)));
    }
    return true;
}

std::unique_ptr<ProfileDocument> ReadProfile(std::string fileBytes, unsigned codePage)
{
    const ProfileEncoding encoding = EncodingOf(fileBytes);
    std::string text = encoding == ProfileEncoding::Narrow
                           ? std::move(fileBytes)
                           : ToNarrow(std::string_view(fileBytes).substr(ByteOrderMarkSize(encoding)), encoding, codePage);
    return std::make_unique<ProfileDocument>(std::move(text), FoldTableFor(codePage));
}

} // namespace hohmodar

namespace hohmodar {

std::unique_ptr<ProfileDocument> ReadProfile(FileBytes fileBytes, unsigned codePage)
{
    const ProfileEncoding encoding = EncodingOf(fileBytes.View());
    if (encoding != ProfileEncoding::Narrow)
        return ReadProfile(std::string(fileBytes.View()), codePage);
    return std::make_unique<ProfileDocument>(std::move(fileBytes), FoldTableFor(codePage));
}

} // namespace hohmodar
