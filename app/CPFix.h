#pragma once

namespace hohmodar {

// Fixes the code page of every narrow <-> Unicode conversion once, before any window exists: the
// system's ANSI code page on Windows, the build setting elsewhere. The process locale never takes part.
void FixCodePage();

} // namespace hohmodar
