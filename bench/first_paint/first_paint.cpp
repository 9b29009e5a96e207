// Times window programs from their start to their first paint: each is started, and the time taken
// until it waits for input with nothing left to do, which a window program first does once its window
// is painted. Each program runs the given number of times, alternating, and is then ended.
//
//   first_paint RUNS PROGRAM.exe [PROGRAM.exe ...]
//
// Prints one line per program: its name and the median, the fastest and the slowest in milliseconds.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// The time to the first paint of one run, or a negative number when the program did not get there.
double TimeOneStart(const std::wstring& program)
{
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1;
    const DWORD waited = WaitForInputIdle(process.hProcess, 60000);
    LARGE_INTEGER painted;
    QueryPerformanceCounter(&painted);
    // Ended at once: the time is taken, and a program's save on closing is no part of its start.
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return waited == 0 ? Milliseconds(start, painted) : -1;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_paint RUNS PROGRAM.exe [PROGRAM.exe ...]\n");
        return 2;
    }
    const int runs = std::max(1, _wtoi(argv[1]));
    std::vector<std::vector<double>> times(static_cast<std::size_t>(argc - 2));
    // A first start of each, untimed, warms the file cache and the system's own libraries.
    for (int p = 2; p < argc; ++p)
        TimeOneStart(argv[p]);
    for (int run = 0; run < runs; ++run)
        for (int p = 2; p < argc; ++p) {
            const double time = TimeOneStart(argv[p]);
            if (time < 0) {
                std::fwprintf(stderr, L"first_paint: %ls did not come to its first paint\n", argv[p]);
                return 1;
            }
            times[static_cast<std::size_t>(p - 2)].push_back(time);
        }
    for (int p = 2; p < argc; ++p) {
        std::vector<double>& measured = times[static_cast<std::size_t>(p - 2)];
        std::sort(measured.begin(), measured.end());
        std::fwprintf(stdout, L"%ls\t%.1f\t%.1f\t%.1f\n", argv[p], measured[measured.size() / 2], measured.front(),
                      measured.back());
    }
    return 0;
}
