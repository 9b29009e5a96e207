#pragma once
#include "core/narrow_text.h"

// Selects a code page for one test and puts the former one back.
class CodePageScope {
public:
    explicit CodePageScope(unsigned codePage) : former_(hohmodar::SelectedCodePage())
    {
        hohmodar::SelectCodePage(codePage);
    }
    ~CodePageScope() { hohmodar::SelectCodePage(former_); }
    CodePageScope(const CodePageScope&) = delete;
    CodePageScope& operator=(const CodePageScope&) = delete;

private:
    unsigned former_;
};
