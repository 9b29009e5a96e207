/*
 * Sets up a throwaway MariaDB server inside a test's folder. Start finds the four programs,
 * initialises a data folder, starts the daemon as a BackgroundProcess, waits until it answers a
 * ping, and then creates the cp1251 database "hohmodar". Each failure returns nullptr, with a
 * reason that ends in the tail of the relevant log. Client and Execute then run the command-line
 * client over the server's socket: statements are read from a file, rows are written to an output
 * file, and errors go to the one log the server keeps. Execute reuses a single statements.sql, so
 * its calls replace each other's input.
 */
#include "mariadb_server.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include <unistd.h>

namespace {

// Returns the last 600 characters of the log, or all of it when it is shorter; a 1000-character
// log gives characters 400 to 999. A missing log gives an empty string.
std::string Tail(const std::filesystem::path& log)
{
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.size() > 600 ? text.substr(text.size() - 600) : text;
}

} // namespace

std::unique_ptr<MariaDbServer> MariaDbServer::Start(const std::filesystem::path& folder, std::string& whyNot)
{
    const auto installer = FindProgram("mariadb-install-db");
    const auto server = FindProgram("mariadbd");
    const auto client = FindProgram("mariadb");
    const auto admin = FindProgram("mariadb-admin");
    // All four programs are needed, so any one missing means the test is skipped.
    if (!installer || !server || !client || !admin) {
        whyNot = "the MariaDB server and client are not installed (scripts/install-deps installs them)";
        return nullptr;
    }
    const std::filesystem::path data = folder / "data";
    const std::string socket = (folder / "socket").string();
    // Root must say so: the server refuses to run as root unless told to.
    const bool root = geteuid() == 0;

    // --no-defaults keeps option files on the machine from changing the installation.
    std::vector<std::string> install = {installer->string(), "--no-defaults", "--datadir=" + data.string(),
                                        "--auth-root-authentication-method=normal", "--skip-test-db",
                                        "--skip-name-resolve"};
    if (root)
        install.push_back("--user=root");
    // Output and errors share one log, so the reason given holds both.
    if (RunProgram(install, {.out = folder / "install.log", .err = folder / "install.log"}) != 0) {
        whyNot = "mariadb-install-db failed: " + Tail(folder / "install.log");
        return nullptr;
    }

    // With --skip-networking the server listens only on the socket under folder, so it cannot
    // clash with another server's port.
    std::vector<std::string> start = {server->string(), "--no-defaults", "--datadir=" + data.string(),
                                      "--socket=" + socket, "--skip-networking", "--skip-log-bin",
                                      "--pid-file=" + (folder / "server.pid").string(),
                                      "--tmpdir=" + folder.string(), "--log-error=" + (folder / "server.log").string(),
                                      // A commit per statement need not reach the disk in a throwaway database.
                                      "--innodb-flush-log-at-trx-commit=0", "--innodb-buffer-pool-size=32M"};
    if (root)
        start.push_back("--user=root");
    // The process is owned from here; each early nullptr return below destroys it, and that stops
    // the server.
    auto process = std::make_unique<BackgroundProcess>(start, Streams{.out = folder / "server.out", .err = folder / "server.out"});

    const std::vector<std::string> ping = {admin->string(), "--no-defaults", "--socket=" + socket, "--user=root",
                                           "ping"};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120); // a busy machine starts it slowly
    // Polls every 100 ms until the admin tool's ping succeeds; it gives up early if the server
    // process has already ended.
    while (RunProgram(ping, {}) != 0) {
        if (!process->Running() || std::chrono::steady_clock::now() > deadline) {
            whyNot = "the MariaDB server did not start: " + Tail(folder / "server.log");
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    // The constructor is private, so make_unique cannot reach it from here.
    std::unique_ptr<MariaDbServer> started(new MariaDbServer(folder, *client, std::move(process)));
    const std::filesystem::path create = folder / "create.sql";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the client reads it.
    std::ofstream(create) << "CREATE DATABASE hohmodar CHARACTER SET cp1251;\n";
    // inDatabase is false because the database does not exist yet.
    if (started->RunClient(create, folder / "create.out", false) != 0) {
        whyNot = "cannot create a database: " + Tail(started->ErrorLog());
        return nullptr;
    }
    return started;
}

int MariaDbServer::RunClient(const std::filesystem::path& input, const std::filesystem::path& output,
                             bool inDatabase, const std::string& characterSet) const
{
    // --batch with --raw and --skip-column-names gives tab-separated rows without escaping or
    // headers, which the tests' row parser expects.
    std::vector<std::string> args = {client_.string(), "--no-defaults", "--socket=" + (folder_ / "socket").string(),
                                     "--user=root", "--default-character-set=" + characterSet, "--batch", "--raw",
                                     "--skip-column-names"};
    // The database name is given as the last positional argument.
    if (inDatabase)
        args.push_back("hohmodar");
    // The error log is opened with truncation by Spawn, so ErrorLog only holds the errors of the
    // latest client run.
    return RunProgram(args, {.in = input, .out = output, .err = errors_});
}

int MariaDbServer::Client(const std::filesystem::path& input, const std::filesystem::path& output,
                          const std::string& characterSet) const
{
    return RunClient(input, output, true, characterSet);
}

int MariaDbServer::Execute(const std::string& statements, const std::filesystem::path& output) const
{
    const std::filesystem::path input = folder_ / "statements.sql";
    // Binary mode writes CR, LF and NUL bytes exactly as given, and trunc replaces the previous
    // call's statements.
    std::ofstream(input, std::ios::binary | std::ios::trunc) << statements;
    return Client(input, output);
}
