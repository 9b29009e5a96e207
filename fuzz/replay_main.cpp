// Runs a fuzz target over every file of its saved corpus, so the corpus stays a regression test
// without clang's fuzzer.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

// Defined by the fuzz target linked with this file; it gets each file's whole contents.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    std::size_t runs = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<std::filesystem::path> files;
        // A directory argument is walked recursively for regular files; any other argument is
        // taken as one file.
        if (std::filesystem::is_directory(argv[i])) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i]))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else {
            files.emplace_back(argv[i]);
        }
        for (const auto& file : files) {
            // Binary mode keeps line endings from being translated, so the target sees the saved
            // bytes exactly.
            std::ifstream in(file, std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++runs;
        }
    }
    std::cout << "replayed " << runs << " inputs\n";
    // Fails when no input was replayed, so an empty or mistyped corpus path is not taken for a
    // passing run.
    return runs > 0 ? 0 : 1;
}
