/*
 * Reads the built executable's version resource and checks its fixed version, its translation and
 * the text entries of one string block. VersionRecord loads the record once in its constructor;
 * Fixed, Translation and Text look their paths up in that buffer through Query, so each answer
 * points into data the record owns.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// The executable's version record, as Explorer's properties page reads it.
class VersionRecord {
public:
    explicit VersionRecord(const wchar_t* file)
    {
        DWORD ignored = 0;
        // A size of 0 means the file has no record or cannot be read; data_ then stays empty and
        // Read reports false, as it does when the copy fails.
        data_.resize(GetFileVersionInfoSizeW(file, &ignored));
        if (!data_.empty() && !GetFileVersionInfoW(file, 0, static_cast<DWORD>(data_.size()), data_.data()))
            data_.clear();
    }
    bool Read() const { return !data_.empty(); }

    const VS_FIXEDFILEINFO* Fixed() const { return static_cast<const VS_FIXEDFILEINFO*>(Query(L"\\")); }
    DWORD Translation() const
    {
        const auto* pair = static_cast<const WORD*>(Query(L"\\VarFileInfo\\Translation"));
        // The first WORD is the language and the second the code page, so 0x0419 and 1251 give
        // 0x041904E3, the same digits as the block named in Text.
        return pair == nullptr ? 0 : MAKELONG(pair[1], pair[0]);
    }
    // A text entry of the Russian, code page 1251 block; nothing when it has none.
    std::wstring Text(const wchar_t* name) const
    {
        const auto* text = static_cast<const wchar_t*>(Query(L"\\StringFileInfo\\041904E3\\"s + name));
        return text == nullptr ? L"<none>" : text;
    }

private:
    const void* Query(const std::wstring& path) const
    {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(data_.data(), path.c_str(), &value, &length))
            return nullptr;
        return value;
    }
    std::vector<BYTE> data_;
};

} // namespace

TEST(VersionRecord, NamesTheVersionsLanguageCompanyAndBrand)
{
    const VersionRecord record(HOHMODAR_WINDOW_EXE);
    ASSERT_TRUE(record.Read());
    ASSERT_NE(record.Fixed(), nullptr);
    // MAKELONG puts 1 in the high word and 2 in the low one, so the file version's first two parts
    // read 1.2.
    EXPECT_EQ(record.Fixed()->dwFileVersionMS, MAKELONG(2, 1));
    EXPECT_EQ(record.Fixed()->dwFileVersionLS, 0u);
    EXPECT_EQ(record.Translation(), MAKELONG(1251, 0x0419));
    EXPECT_EQ(record.Text(L"FileVersion"), L"1.2.0.0");
    EXPECT_EQ(record.Text(L"ProductVersion"), L"1.0.0.0");
    EXPECT_EQ(record.Text(L"CompanyName"), L"Сельвинор");
    EXPECT_EQ(record.Text(L"FileDescription"), L"ХОХМОДАРЪ");
    EXPECT_EQ(record.Text(L"LegalTrademarks"), L"Сельвинор ХОХМОДАРЪ");
    for (const wchar_t* empty : {L"InternalName", L"LegalCopyright", L"OriginalFilename", L"ProductName", L"Comments"}) {
        EXPECT_EQ(record.Text(empty), L"") << empty;
    }
}
