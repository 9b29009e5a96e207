/*
 * Holds the steps shared by the import commands: the required -o target, the overwrite check, the
 * atomic write, and turning a refusal or file error into exit status 1.
 */
#include "cli/import_output.h"

#include <system_error>

#include "core/atomic_file.h"
#include "cli/output.h"
#include "cli/usage_error.h"
#include "core/exceptions.h"
#include "core/narrow_text.h"
#include "core/path_text.h"

namespace hohmodar::cli {

std::filesystem::path ImportTarget(const ParsedOptions& options)
{
    const auto target = options.Value("-o");
    // An empty "-o=" is treated the same as a missing -o.
    if (!target || target->empty())
        throw UsageError("the output file is missing (-o FILE)");
    return PathFromUtf8(*target);
}

void RefuseToOverwrite(const std::filesystem::path& target, bool force)
{
    std::error_code error;
    // symlink_status looks at a link itself, so a dangling symbolic link at the target still
    // counts as existing. A lookup that fails gives a status that does not exist, so it is not
    // refused here.
    if (!force && std::filesystem::exists(std::filesystem::symlink_status(target, error)))
        throw OutputRefused("\"" + PathToUtf8(target) + "\" exists; give --force to replace it");
}

void WriteImport(const std::filesystem::path& target, std::string_view bytes, bool force)
{
    // The bytes go to the temporary file first. The existence check is repeated just before
    // Commit, so a file that appeared while the import ran is not replaced without --force.
    AtomicFile file(target);
    file.Write(bytes);
    RefuseToOverwrite(target, force);
    file.Commit();
}

int Failed(std::FILE* err, const std::string& utf8Message)
{
    WriteErr(err, "hohmodar-cli: " + utf8Message + "\n");
    return 1;
}

int RunImport(const std::filesystem::path& target, bool force, std::FILE* err, const std::function<int()>& import)
{
    try {
        RefuseToOverwrite(target, force);
        return import();
    } catch (const OutputRefused& e) {
        // A refusal's message is already UTF-8; the program's own Exception carries narrow text
        // and is converted below.
        return Failed(err, e.what());
    } catch (const Exception& e) {
        return Failed(err, NarrowToUtf8(e.Message()));
    }
}

} // namespace hohmodar::cli
