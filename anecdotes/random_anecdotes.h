#pragma once
#include <cstdint>
#include <filesystem>

#include "core/random.h"
#include "core/report_view.h"

namespace hohmodar {

// The anecdote command: anecdotesShown random anecdotes from "anecs.dat" in dataFolder (one when the
// setting is 0 or below), or the outdated-collection message when the collection has no count.
void ShowRandomAnecdotes(ReportView& view, const std::filesystem::path& dataFolder, std::int32_t anecdotesShown,
                         Random& random);

} // namespace hohmodar
