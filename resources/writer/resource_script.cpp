// SPDX-License-Identifier: MIT

// The resource script's statements, one writer per kind of resource.

#include "resources/writer/resource_script.h"

#include <cstdio>

namespace resources::writer {

namespace {

// Resource type numbers and the manifest number the loader looks for in a program.
constexpr int MANIFEST_RESOURCE_ID = 1;
constexpr int MANIFEST_RESOURCE_TYPE = 24;
constexpr int VERSION_RESOURCE_ID = 1;

std::string Hex(DWORD value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

// A quoted string as the resource compiler reads it: backslash escapes, doubled quotes.
std::string Quoted(const char* text) {
    std::string out = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        switch (*c) {
            case '\t':
                out += "\\t";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\"\"";
                break;
            default:
                out += *c;
        }
    }
    return out + "\"";
}

std::string Number(int value) {
    return std::to_string(value);
}

void WriteMenu(std::string& out, const platform::res::Menu& menu) {
    out += Number(menu.id) + " MENU\nBEGIN\n";
    for (const auto& popup : menu.popups) {
        out += "    POPUP " + Quoted(popup.text) + "\n    BEGIN\n";
        for (const auto& item : popup.items) {
            if (item.text == nullptr) {
                out += "        MENUITEM SEPARATOR\n";
            } else {
                out += "        MENUITEM " + Quoted(item.text) + ", " +
                       Number(static_cast<int>(item.command)) + "\n";
            }
        }
        out += "    END\n";
    }
    out += "END\n\n";
}

std::string AcceleratorKey(const ACCEL& entry) {
    if (entry.fVirt & FVIRTKEY) {
        return Number(entry.key);
    }
    const char character[2] = {static_cast<char>(entry.key), '\0'};
    return Quoted(character);
}

void WriteAccelerators(std::string& out, const platform::res::AcceleratorTable& table) {
    out += Number(table.id) + " ACCELERATORS\nBEGIN\n";
    for (const ACCEL& entry : table.entries) {
        out += "    " + AcceleratorKey(entry) + ", " + Number(entry.cmd);
        out += (entry.fVirt & FVIRTKEY) ? ", VIRTKEY" : ", ASCII";
        if (entry.fVirt & FNOINVERT) {
            out += ", NOINVERT";
        }
        if (entry.fVirt & FSHIFT) {
            out += ", SHIFT";
        }
        if (entry.fVirt & FCONTROL) {
            out += ", CONTROL";
        }
        if (entry.fVirt & FALT) {
            out += ", ALT";
        }
        out += "\n";
    }
    out += "END\n\n";
}

void WriteStrings(std::string& out, std::span<const platform::res::String> strings) {
    out += "STRINGTABLE\nBEGIN\n";
    for (const auto& string : strings) {
        out += "    " + Number(string.id) + ", " + Quoted(string.text) + "\n";
    }
    out += "END\n\n";
}

std::string Place(short x, short y, short cx, short cy) {
    return Number(x) + ", " + Number(y) + ", " + Number(cx) + ", " + Number(cy);
}

// An icon control names its icon by number where other controls have their text.
void WriteDialogItem(std::string& out, const platform::res::DialogItem& item) {
    const std::string text = item.iconId != 0 ? Number(item.iconId) : Quoted(item.text ? item.text : "");
    out += "    CONTROL " + text + ", " + Number(item.id) + ", " + Quoted(item.windowClass) + ", " +
           Hex(item.style) + ", " + Place(item.x, item.y, item.cx, item.cy) + "\n";
}

void WriteDialog(std::string& out, const platform::res::DialogTemplate& dialog) {
    out += Number(dialog.id) + " DIALOG " + Place(dialog.x, dialog.y, dialog.cx, dialog.cy) + "\n";
    out += "STYLE " + Hex(dialog.style) + "\n";
    if (dialog.exStyle != 0) {
        out += "EXSTYLE " + Hex(dialog.exStyle) + "\n";
    }
    out += "CAPTION " + Quoted(dialog.caption) + "\n";
    out += "FONT " + Number(dialog.pointSize) + ", " + Quoted(dialog.fontName) + "\n";
    out += "BEGIN\n";
    for (const auto& item : dialog.items) {
        WriteDialogItem(out, item);
    }
    out += "END\n\n";
}

void WriteVersion(std::string& out, const ProgramFacts& facts) {
    const std::string numbers = Number(facts.versionMajor) + "," + Number(facts.versionMinor) + ",0,0";
    const std::string text = Number(facts.versionMajor) + "." + Number(facts.versionMinor);
    out += Number(VERSION_RESOURCE_ID) + " VERSIONINFO\n";
    out += "FILEVERSION " + numbers + "\nPRODUCTVERSION " + numbers + "\n";
    out += "FILEOS 0x00040004\nFILETYPE 0x00000001\n";  // a Windows NT program
    out += "BEGIN\n    BLOCK \"StringFileInfo\"\n    BEGIN\n        BLOCK \"040904E4\"\n        BEGIN\n";
    const std::pair<const char*, std::string> values[] = {
        {"FileDescription", facts.description},
        {"FileVersion", text},
        {"InternalName", "quillax"},
        {"LegalCopyright", "MIT License"},
        {"OriginalFilename", "quillax.exe"},
        {"ProductName", facts.name},
        {"ProductVersion", text},
    };
    for (const auto& [key, value] : values) {
        out += "            VALUE " + Quoted(key) + ", " + Quoted(value.c_str()) + "\n";
    }
    out += "        END\n    END\n";
    out +=
        "    BLOCK \"VarFileInfo\"\n    BEGIN\n        VALUE \"Translation\", 0x0409, 1252\n    END\nEND\n";
}

}  // namespace

std::string IconFileName(WORD iconId) {
    return "icon-" + Number(iconId) + ".ico";
}

std::string ResourceScript(const platform::res::ResourceSet& set, const ProgramFacts& facts) {
    std::string out = "// Written by write_windows_resources from the program's resources; do not edit.\n\n";
    out += Number(MANIFEST_RESOURCE_ID) + " " + Number(MANIFEST_RESOURCE_TYPE) + " " +
           Quoted(MANIFEST_FILE_NAME) + "\n\n";
    for (const auto& icon : set.icons) {
        out += Number(icon.id) + " ICON " + Quoted(IconFileName(icon.id).c_str()) + "\n";
    }
    out += "\n";
    for (const auto& menu : set.menus) {
        WriteMenu(out, menu);
    }
    for (const auto& table : set.accelerators) {
        WriteAccelerators(out, table);
    }
    WriteStrings(out, set.strings);
    for (const auto& dialog : set.dialogs) {
        WriteDialog(out, dialog);
    }
    WriteVersion(out, facts);
    return out;
}

std::string Manifest(const ProgramFacts& facts) {
    const std::string version = Number(facts.versionMajor) + "." + Number(facts.versionMinor) + ".0.0";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\n"
           "  <assemblyIdentity type=\"win32\" name=\"" +
           facts.name + "\" version=\"" + version +
           "\" processorArchitecture=\"amd64\"/>\n"
           "  <description>" +
           facts.description +
           "</description>\n"
           "  <dependency>\n"
           "    <dependentAssembly>\n"
           "      <assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" "
           "version=\"6.0.0.0\" processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" "
           "language=\"*\"/>\n"
           "    </dependentAssembly>\n"
           "  </dependency>\n"
           "  <application xmlns=\"urn:schemas-microsoft-com:asm.v3\">\n"
           "    <windowsSettings>\n"
           "      <dpiAware "
           "xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>\n"
           "      <dpiAwareness "
           "xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, "
           "PerMonitor</dpiAwareness>\n"
           "    </windowsSettings>\n"
           "  </application>\n"
           "</assembly>\n";
}

}  // namespace resources::writer
