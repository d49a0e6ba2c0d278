// SPDX-License-Identifier: MIT

// Attribute copying through the xattr calls. An attribute that the new file already holds with the
// same value is not set again: a security label the system gave it on creation may be one that
// only the system may set.

#include "recipe/files/file_attributes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "recipe/files/file_calls.h"

namespace {

// False when the names cannot be read; none at all where the file system has no attributes.
bool ReadNames(int fd, std::vector<std::string>& names) {
    names.clear();
    ssize_t size = fileCalls.listAttributes(fd, nullptr, 0);
    if (size <= 0) {
        return size == 0 || errno == ENOTSUP;
    }
    // An attribute added between the two calls makes the second one fail with ERANGE.
    std::vector<char> list(static_cast<std::size_t>(size));
    size = fileCalls.listAttributes(fd, list.data(), list.size());
    if (size < 0) {
        return false;
    }
    for (std::size_t at = 0; at < static_cast<std::size_t>(size); at += names.back().size() + 1) {
        names.emplace_back(list.data() + at, strnlen(list.data() + at, static_cast<std::size_t>(size) - at));
    }
    return true;
}

bool ReadValue(int fd, const std::string& name, std::vector<char>& value) {
    ssize_t size = fileCalls.getAttribute(fd, name.c_str(), nullptr, 0);
    if (size < 0) {
        return false;
    }
    value.resize(static_cast<std::size_t>(size));
    size = fileCalls.getAttribute(fd, name.c_str(), value.data(), value.size());
    if (size < 0) {
        return false;
    }
    value.resize(static_cast<std::size_t>(size));
    return true;
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool CopyExtendedAttributes(int from, int to) {
    std::vector<std::string> fromNames;
    std::vector<std::string> toNames;
    if (!ReadNames(from, fromNames) || !ReadNames(to, toNames)) {
        return false;
    }
    std::vector<char> value;
    std::vector<char> present;
    for (const std::string& name : fromNames) {
        if (!ReadValue(from, name, value)) {
            return false;
        }
        if (Holds(toNames, name) && ReadValue(to, name, present) && present == value) {
            continue;
        }
        if (fileCalls.setAttribute(to, name.c_str(), value.data(), value.size(), 0) != 0) {
            return false;
        }
    }
    for (const std::string& name : toNames) {
        if (!Holds(fromNames, name) && fileCalls.removeAttribute(to, name.c_str()) != 0) {
            return false;
        }
    }
    return true;
}
