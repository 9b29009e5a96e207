#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>

namespace hohmodar {

// For each 64-byte block of data from begin on, a mask of the bytes that shape a profile line: CR,
// LF, NUL and "=". Bit i of masks[k] stands for data[begin + 64 k + i]; bytes past size give no bits.
void FillLineMarkMasks(const char* data, std::size_t size, std::size_t begin, std::uint64_t* masks,
                       std::size_t count);

// The positions of those bytes in ascending order. The reader's one pass over a file: the masks are
// made a window at a time with the widest vector steps the processor offers, and a line costs a few
// bit operations instead of a search of its own.
class LineMarks {
public:
    LineMarks(const char* data, std::size_t size) : data_(data), size_(size) {}

    // The next mark, or size at the end.
    std::size_t Next()
    {
        std::size_t current = current_;
        for (;;) {
            for (; current < count_; ++current) {
                if (const std::uint64_t mask = masks_[current]) {
                    masks_[current] = mask & (mask - 1);
                    current_ = current;
                    return windowBegin_ + current * 64 + static_cast<std::size_t>(std::countr_zero(mask));
                }
            }
            const std::size_t next = windowBegin_ + count_ * 64;
            if (next >= size_) {
                current_ = current;
                return size_;
            }
            windowBegin_ = next;
            const std::size_t blocksLeft = (size_ - next + 63) / 64;
            count_ = blocksLeft < kWindow ? blocksLeft : kWindow;
            current = 0;
            FillLineMarkMasks(data_, size_, windowBegin_, masks_, count_);
        }
    }

private:
    static constexpr std::size_t kWindow = 32;

    const char* data_;
    std::size_t size_;
    std::size_t windowBegin_ = 0;
    std::size_t count_ = 0;
    std::size_t current_ = 0;
    std::uint64_t masks_[kWindow] = {};
};

} // namespace hohmodar
