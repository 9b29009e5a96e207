// Random bytes as a fortune file, a calendar file and an event list. Besides crashes it checks that
// what each importer writes is a pack the checker finds nothing wrong with: the importers store only
// what the profile reader gives back as meant, and the checker judges by the reader's own rules; and
// that no control character decoded from the bytes reaches the pack raw, whatever encoding they are
// read in (the first byte chooses it): every written line is one the importer meant to write. The
// bytes also go to the checker as they are.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "packs/calendar_import.h"
#include "packs/event_list_import.h"
#include "packs/fortune_import.h"
#include "packs/pack_check.h"

using namespace hohmodar;

namespace {

constexpr unsigned kCodePage = 1251;

// UTF-7 and UTF-16 are refused by the commands, but the importers must hold even so.
constexpr const char* kEncodings[] = {"UTF-8", "KOI8-R", "CP866", "GB18030", "SHIFT_JIS", "UTF-7", "UTF-16LE"};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The pack's lines, CR LF each, none holding a NUL, CR or LF of its own.
std::size_t LinesOf(const std::string& pack)
{
    std::size_t lines = 0;
    for (std::size_t i = 0; i < pack.size(); ++i) {
        Check(pack[i] != '\0');
        if (pack[i] == '\r') {
            Check(i + 1 < pack.size() && pack[i + 1] == '\n');
            ++lines;
            ++i;
        } else {
            Check(pack[i] != '\n');
        }
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string extended[] = {"Extended"};
    const char* encoding = size > 0 ? kEncodings[data[0] % std::size(kEncodings)] : "UTF-8";

    const FortuneSource fortunes{"fortunes", bytes};
    const FortuneImport anecdotes = ImportFortunes({&fortunes, 1}, encoding, kCodePage);
    // [config], count, a blank line, [data], one line an anecdote.
    Check(LinesOf(anecdotes.collection) == 4 + anecdotes.anecdotes);
    if (anecdotes.anecdotes > 0)
        Check(CheckAnecdoteFile("anecs.dat", anecdotes.collection, kCodePage).empty());

    const CalendarSource calendar{"calendar", bytes};
    const CalendarImport events = ImportCalendar(
        {&calendar, 1}, "Extended", kCodePage, [](const std::filesystem::path&) { return std::optional<FileBytes>(); });
    Check(LinesOf(events.eventFile) == 1 + events.keys);
    if (events.keys > 0)
        Check(CheckEventFile("rus_dates.edt", events.eventFile, extended, kCodePage).empty());

    const EventListImport list = ImportEventList(bytes, kCodePage);
    // A blank line between two sections.
    Check(LinesOf(list.eventFile) == 2 * list.sections + list.keys - (list.sections > 0 ? 1 : 0));

    CheckAnecdoteFile("anecs.dat", bytes, kCodePage);
    CheckEventFile("rus_dates.edt", bytes, extended, kCodePage);
    return 0;
}
