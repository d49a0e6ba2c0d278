// SPDX-License-Identifier: MIT

// The remembered identity of the document's file and the comparison with the file as it is now.

#include "recipe/remembered_file.h"

#include <string>

namespace {

struct RememberedFile {
    std::string path;  // empty: nothing remembered
    FileIdentity identity;
};

RememberedFile remembered;

}  // namespace

void RememberFileIdentity(const char* path) {
    FileIdentity identity;
    if (!ReadFileIdentity(path, identity)) {
        remembered = {};
        return;
    }
    remembered = {path, identity};
}

void ForgetFileIdentity() {
    remembered = {};
}

bool ChangedSinceRemembered(const char* path) {
    FileIdentity now;
    return !remembered.path.empty() && remembered.path == path && ReadFileIdentity(path, now) &&
           !(now == remembered.identity);
}
