#pragma once
// "Показ анекдотов": asks how many anecdotes to show at one time.
#include <string>

#include <windows.h>

namespace hohmodar::win32 {

// The text the user confirmed with "Да", or value unchanged when the dialog was cancelled.
std::wstring AskAnecdotesShown(HWND owner, const std::wstring& value);

} // namespace hohmodar::win32
