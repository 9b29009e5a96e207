#pragma once
#include <cstdint>

#include "core/file_lookup.h"
#include "core/random.h"
#include "core/report_view.h"

namespace hohmodar {

// The anecdote collection's file name.
inline constexpr const char* kCollectionFile = "anecs.dat";

// The anecdote command: anecdotesShown random anecdotes from the collection that dataFiles finds (one
// when the setting is 0 or below), or the outdated-collection message when the collection has no count.
void ShowRandomAnecdotes(ReportView& view, const FileLookup& dataFiles, std::int32_t anecdotesShown,
                         Random& random);

} // namespace hohmodar
