// SPDX-License-Identifier: MIT

// Writes the Windows program's resource script, manifest and icon files from the resources the
// editor is built with, or with --check tells whether the committed ones are still what it writes.
//   write_windows_resources FOLDER
//   write_windows_resources --check FOLDER

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "resources/resource_ids.h"
#include "resources/writer/icon_file.h"
#include "resources/writer/resource_script.h"

namespace {

using namespace resources::writer;

const char* StringResource(int id) {
    for (const auto& string : programResources.strings) {
        if (string.id == id) {
            return string.text;
        }
    }
    return "";
}

// Every file by its name in the folder.
std::map<std::string, std::string> Files() {
    const ProgramFacts facts{StringResource(IDS_APPTITLE), QUILLAX_DESCRIPTION, QUILLAX_VERSION_MAJOR,
                             QUILLAX_VERSION_MINOR};
    std::map<std::string, std::string> files;
    files["quillax.rc"] = ResourceScript(programResources, facts);
    files[MANIFEST_FILE_NAME] = Manifest(facts);
    for (const auto& icon : programResources.icons) {
        files[IconFileName(icon.id)] = IconFileBytes(icon);
    }
    return files;
}

bool Matches(const std::string& path, const std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    const std::string existing{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return in.good() || in.eof() ? existing == bytes : false;
}

int Check(const std::string& folder) {
    int stale = 0;
    for (const auto& [name, bytes] : Files()) {
        if (!Matches(folder + "/" + name, bytes)) {
            std::fprintf(stderr, "%s/%s is out of date: run scripts/make-windows-resources\n", folder.c_str(),
                         name.c_str());
            ++stale;
        }
    }
    return stale == 0 ? 0 : 1;
}

int Write(const std::string& folder) {
    for (const auto& [name, bytes] : Files()) {
        std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.flush()) {
            std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), name.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) {
        return Write(argv[1]);
    }
    if (argc == 3 && std::string(argv[1]) == "--check") {
        return Check(argv[2]);
    }
    std::fprintf(stderr, "usage: write_windows_resources [--check] FOLDER\n");
    return 2;
}
