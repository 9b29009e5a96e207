// Random bytes as a fortune file and as a calendar file. Besides crashes it checks that what each
// importer writes is a pack the checker finds nothing wrong with: the importers store only what the
// profile reader gives back as meant, and the checker judges by the reader's own rules. The bytes
// also go to the checker as they are.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "packs/calendar_import.h"
#include "packs/fortune_import.h"
#include "packs/pack_check.h"

using namespace hohmodar;

namespace {

constexpr unsigned kCodePage = 1251;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string extended[] = {"Extended"};

    const FortuneSource fortunes{"fortunes", bytes};
    const FortuneImport anecdotes = ImportFortunes({&fortunes, 1}, "UTF-8", kCodePage);
    if (anecdotes.anecdotes > 0)
        Check(CheckAnecdoteFile("anecs.dat", anecdotes.collection, kCodePage).empty());

    const CalendarSource calendar{"calendar", bytes};
    const CalendarImport events = ImportCalendar(
        {&calendar, 1}, "Extended", kCodePage, [](const std::filesystem::path&) { return std::optional<std::string>(); });
    if (events.keys > 0)
        Check(CheckEventFile("rus_dates.edt", events.eventFile, extended, kCodePage).empty());

    CheckAnecdoteFile("anecs.dat", bytes, kCodePage);
    CheckEventFile("rus_dates.edt", bytes, extended, kCodePage);
    return 0;
}
