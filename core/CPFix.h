#pragma once

namespace hohmodar {

// Fixes the code page of every narrow <-> Unicode conversion once, before any window exists: the
// build's setting, since the system offers no code page for programs without Unicode. The process
// locale never takes part.
void FixCodePage();

} // namespace hohmodar
