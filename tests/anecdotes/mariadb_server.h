#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "child_process.h"

// A private database server: its own data folder and socket under folder, no network, run as the
// test's user, stopped when the object goes.
class MariaDbServer {
public:
    // The server, or nullptr with the reason in whyNot when it cannot be set up or started here.
    static std::unique_ptr<MariaDbServer> Start(const std::filesystem::path& folder, std::string& whyNot);

    // Runs the client on the database "hohmodar" with the connection's character set (Windows-1251
    // unless named), statements read from input, and gives its exit status; the rows go to output
    // without column names, tab-separated, unescaped.
    int Client(const std::filesystem::path& input, const std::filesystem::path& output,
               const std::string& characterSet = "cp1251") const;
    // The same for statements given as text.
    int Execute(const std::string& statements, const std::filesystem::path& output) const;

    const std::filesystem::path& ErrorLog() const { return errors_; }

private:
    int RunClient(const std::filesystem::path& input, const std::filesystem::path& output, bool inDatabase,
                  const std::string& characterSet = "cp1251") const;

    MariaDbServer(std::filesystem::path folder, std::filesystem::path client, std::unique_ptr<BackgroundProcess> process)
        : folder_(std::move(folder)), client_(std::move(client)), process_(std::move(process))
    {
    }

    std::filesystem::path folder_;
    std::filesystem::path client_;
    std::filesystem::path errors_ = folder_ / "client-errors.log";
    std::unique_ptr<BackgroundProcess> process_;
};
