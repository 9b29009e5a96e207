/*
 * Fills the report view for the anecdote command. It reads the count from the collection's config
 * section, then draws keys in the data section and writes each anecdote followed by a blank line.
 * A count of zero, which a missing key also gives, shows the outdated-collection message with the
 * developer's address instead.
 */
#include "anecdotes/random_anecdotes.h"

#include <string>

#include "anecdotes/anecdote_number.h"
#include "build_settings.h"
#include "core/colors.h"
#include "core/replace_all.h"
#include "profile/ini_file.h"

namespace hohmodar {
namespace {

// "Данный плагин анекдотов устарел и имеет несовместимый формат. Скачайте и установите новый плагин.
// Информация доступна на официальном сайте: " in Windows-1251, the code page of the collections.
constexpr const char* kOutdatedCollection =
    "\xC4\xE0\xED\xED\xFB\xE9 \xEF\xEB\xE0\xE3\xE8\xED \xE0\xED\xE5\xEA\xE4\xEE\xF2\xEE\xE2 "
    "\xF3\xF1\xF2\xE0\xF0\xE5\xEB \xE8 \xE8\xEC\xE5\xE5\xF2 \xED\xE5\xF1\xEE\xE2\xEC\xE5\xF1\xF2\xE8\xEC\xFB\xE9 "
    "\xF4\xEE\xF0\xEC\xE0\xF2. \xD1\xEA\xE0\xF7\xE0\xE9\xF2\xE5 \xE8 \xF3\xF1\xF2\xE0\xED\xEE\xE2\xE8\xF2\xE5 "
    "\xED\xEE\xE2\xFB\xE9 \xEF\xEB\xE0\xE3\xE8\xED. \xC8\xED\xF4\xEE\xF0\xEC\xE0\xF6\xE8\xFF "
    "\xE4\xEE\xF1\xF2\xF3\xEF\xED\xE0 \xED\xE0 \xEE\xF4\xE8\xF6\xE8\xE0\xEB\xFC\xED\xEE\xEC "
    "\xF1\xE0\xE9\xF2\xE5: ";

constexpr std::string_view kLineBreak = "\r\n";

} // namespace

void ShowRandomAnecdotes(ReportView& view, const FileLookup& dataFiles, std::int32_t anecdotesShown,
                         Random& random)
{
    // The batch is held until return, so it covers the clearing and every added line.
    const UpdateBatch batch(view);
    view.MakeVisible();
    view.Clear();

    TIniFile collection(dataFiles.PathOf(kCollectionFile));
    const std::int32_t count = collection.ReadInteger("config", "count", 0);
    // Only zero counts as outdated; a negative count still draws, from 2^32 − |count| numbers.
    if (count == 0) {
        view.AddLine(std::string(kOutdatedCollection) + build::kDeveloperUrl, clBlack, true);
        return;
    }
    std::int32_t passes = 0;
    // The loop is a do-while, so at least one anecdote is shown when the setting is 0 or below; a
    // setting of 3 runs three passes.
    do {
        const std::string key = AnecdoteKey(DrawAnecdoteNumber(count, random));
        // A key missing from the data section gives an empty anecdote; each line mark in the text
        // becomes CR LF.
        const std::string anecdote = ReplaceAll(collection.ReadString("data", key, ""), std::string_view(&kLineMark, 1), kLineBreak);
        view.AddLine(anecdote, clBlack, true);
        // This separate line break leaves a blank line between one anecdote and the next.
        view.AddLine(kLineBreak, clBlack, true);
        ++passes;
    } while (passes < anecdotesShown);
}

} // namespace hohmodar
