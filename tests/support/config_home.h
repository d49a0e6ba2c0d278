// SPDX-License-Identifier: MIT
#pragma once

// Points XDG_CONFIG_HOME at a fresh temporary folder for as long as it lives, so a program that a
// test runs keeps its settings there, never in the user's own folder. The folder is removed and
// the variable's earlier value put back afterwards.

#include <filesystem>
#include <optional>
#include <string>

namespace quillax_test {

class TemporaryConfigHome {
public:
    TemporaryConfigHome();
    ~TemporaryConfigHome();
    TemporaryConfigHome(const TemporaryConfigHome&) = delete;
    TemporaryConfigHome& operator=(const TemporaryConfigHome&) = delete;

    const std::filesystem::path& Folder() const { return folder; }
    // Where the editor keeps its settings file in it.
    std::filesystem::path SettingsFile() const { return folder / "quillax" / "settings"; }

private:
    std::filesystem::path folder;
    std::optional<std::string> previous;
};

}  // namespace quillax_test
