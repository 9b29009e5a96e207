/*
 * Checks the data packs of one folder and prints each finding as a compiler-style line, then one
 * summary line with the files checked, the packs not present, and the error and warning counts.
 * Run builds all of this into one string and writes it with a single WriteOut. It exits 1 when any
 * finding is an error, so warnings alone still give 0.
 */
#include <array>

#include "cli/common_options.h"
#include "cli/output.h"
#include "cli/subcommands.h"
#include "core/narrow_text.h"
#include "packs/pack_check.h"

namespace hohmodar::cli {
namespace {

constexpr std::array kOptions{kDataOption};

// "file:line: severity: [section] key: message", the parts that a finding lacks left out. What comes
// from the data is made safe for a terminal.
std::string FindingLine(const Finding& finding, bool toTerminal)
{
    std::string line = finding.file;
    // A line of 0 means the finding has no line number, so no ":0" is printed.
    if (finding.line != 0)
        line += ":" + std::to_string(finding.line);
    line += finding.severity == Finding::Severity::Error ? ": error: " : ": warning: ";
    // With section "Main" and key "Font" this adds "[Main] Font: ". A key alone adds "Font: " and
    // a section alone adds "[Main]: ". With neither, no colon is added before the message.
    if (!finding.section.empty() || !finding.key.empty()) {
        if (!finding.section.empty())
            line += "[" + ForStream(finding.section, toTerminal) + "]";
        if (!finding.key.empty())
            line += (finding.section.empty() ? "" : " ") + ForStream(finding.key, toTerminal);
        line += ": ";
    }
    return line + ForStream(finding.message, toTerminal) + "\n";
}

std::string Summary(const FolderCheck& check, std::size_t errors)
{
    std::string text = "checked " + std::to_string(check.checked.size()) + (check.checked.size() == 1 ? " file" : " files");
    if (!check.missing.empty()) {
        text += " (not present:";
        for (const std::string& name : check.missing)
            text += " " + name;
        text += ")";
    }
    // Warnings are every finding that is not an error: 5 findings with 2 errors print "2 errors, 3
    // warnings". The nouns stay plural even for a count of 1.
    return text + ": " + std::to_string(errors) + " errors, " + std::to_string(check.findings.size() - errors) +
           " warnings\n";
}

int Run(const ParsedOptions& options, const CommandContext& context)
{
    const FolderCheck check = CheckDataFolder(DataFolder(options, context), SelectedCodePage());
    std::size_t errors = 0;
    std::string text;
    for (const Finding& finding : check.findings) {
        text += FindingLine(finding, context.outIsTerminal);
        errors += finding.severity == Finding::Severity::Error ? 1 : 0;
    }
    WriteOut(context.out, text + Summary(check, errors));
    return errors == 0 ? 0 : 1;
}

} // namespace

const Command kCheckCommand{"check", "check the data packs for what the program would read otherwise or not at all",
                            kOptions, Run};

} // namespace hohmodar::cli
