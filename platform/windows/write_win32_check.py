#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes a C++ file of static_asserts that holds platform/win32.h to the system's own headers.

Compiled by the Windows cross compiler, the file fails to build when a name of our subset is
missing from the system headers, or has another value, record layout, type or signature there:
  - every constant's expression, evaluated with the system's names, equals the system's constant
    (a size taken from a record's layout is held by that record's checks);
  - every type alias is the system's type (fixed-width integers: the same size and signedness);
  - every record has the system's size and each member its offset and type;
  - every function has the system's return and parameter types.
Standard library only.
  write_win32_check.py WIN32_H OUTPUT_CPP
"""

import re
import sys


def own_subset(text):
    """The part of the header that declares our subset: between its #else and the final #endif."""
    start = text.index("#else")
    end = text.rindex("#endif")
    body = text[start + len("#else") : end]
    body = re.sub(r"//[^\n]*", "", body)
    return re.sub(r"/\*.*?\*/", "", body, flags=re.S)


def top_level_statements(body):
    """Declarations outside braces, and whole records, with preprocessor lines dropped."""
    body = body.replace("\\\n", " ")  # a macro continued on the next line is one line
    lines = [line for line in body.splitlines() if not line.lstrip().startswith("#")]
    text = " ".join(lines)
    statements, depth, current = [], 0, ""
    for character in text:
        current += character
        if character == "{":
            depth += 1
        elif character == "}":
            depth -= 1
            if depth == 0 and not re.match(r"\s*struct\b", current):
                statements.append(current.strip())  # a function body ends the statement
                current = ""
        elif character == ";" and depth == 0:
            statements.append(" ".join(current.split()))
            current = ""
    return statements


def strip_parameter_name(parameter):
    parameter = parameter.strip()
    match = re.match(r"^(.*[\s*&])(\w+)$", parameter)
    if parameter in ("", "void") or not match:
        return parameter
    return match.group(1).strip()


FIXED_WIDTH = re.compile(r"std::u?int\d+_t$")


def main(header_path, output_path):
    body = own_subset(open(header_path).read())
    copied, asserts = [], []
    for statement in top_level_statements(body):
        if statement.startswith("constexpr") and "(" in statement.split("=")[0]:
            continue  # a helper function of our own, such as LOWORD
        constant = re.match(r"constexpr (\w+) (\w+) = (.*);$", statement)
        alias = re.match(r"using (\w+) = (.*);$", statement)
        record = re.match(r"struct (\w+) \{(.*)\};$", statement)
        forward = re.match(r"struct (\w+);$", statement)
        function = re.match(r'(?:extern "C" )?([\w\s*]+?)\s*\b(?:WINAPI )?(\w+)\((.*)\);$', statement)
        if constant and "offsetof" in constant.group(3):
            # The system computes such a size at run time; its record's layout is checked instead.
            asserts.append(f"// {constant.group(2)}: follows from the layout of its record")
        elif constant:
            kind, name, value = constant.groups()
            asserts.append(f"static_assert(static_cast<{kind}>({name}) == static_cast<{kind}>({value}));")
        elif alias:
            name, target = alias.groups()
            copied.append(statement)
            if FIXED_WIDTH.match(target):
                asserts.append(
                    f"static_assert(sizeof({name}) == sizeof({target}) && "
                    f"std::is_signed_v<{name}> == std::is_signed_v<{target}>);"
                )
            else:
                asserts.append(f"static_assert(std::is_same_v<{name}, {target}>);")
        elif forward:
            copied.append(statement)
        elif record:
            name, members = record.groups()
            copied.append(statement)
            asserts.append(f"static_assert(sizeof({name}) == sizeof(ours::{name}));")
            for member in filter(None, (m.strip() for m in members.split(";"))):
                declaration = re.match(r"^(.*?)\s*\b(\w+)(\[\d+\])?$", member)
                kind, field, extent = declaration.groups()
                asserts.append(f"static_assert(offsetof({name}, {field}) == offsetof(ours::{name}, {field}));")
                asserts.append(f"static_assert(std::is_same_v<decltype({name}::{field}), {kind}{extent or ''}>);")
        elif function:
            result, name, parameters = function.groups()
            kinds = ", ".join(strip_parameter_name(p) for p in parameters.split(",")) if parameters else ""
            asserts.append(f"static_assert(std::is_same_v<decltype(&{name}), {result} (*)({kinds})>);")
        else:
            raise SystemExit(f"{header_path}: cannot check {statement!r}")

    newline = "\n"
    with open(output_path, "w") as out:
        out.write(
            f"""// Written by write_win32_check.py from platform/win32.h; do not edit.

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Our records, laid out by the compiler from our own declarations.
namespace ours {{
{newline.join(copied)}
}}  // namespace ours

#include <windows.h>
// The system headers need windows.h first.
#include <commctrl.h>
#include <commdlg.h>

{newline.join(asserts)}
"""
        )


if __name__ == "__main__":
    main(*sys.argv[1:])
