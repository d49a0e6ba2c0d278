// SPDX-License-Identifier: MIT

// The string table: the window's title and class name, and the list's column headings.

#include "resources/resource_ids.h"
#include "resources/resource_parts.h"

namespace resources {

constinit const platform::res::String stringTable[9] = {
    {IDS_APPTITLE, "Quillax"},           {IDS_WINDOWCLASS, "QUILLAX"},
    {IDS_COLUMN_FIRST, "Recipe #"},      {IDS_COLUMN_FIRST + 1, "Use Item"},
    {IDS_COLUMN_FIRST + 2, "Use Index"}, {IDS_COLUMN_FIRST + 3, "On Item"},
    {IDS_COLUMN_FIRST + 4, "On Index"},  {IDS_COLUMN_FIRST + 5, "To Produce"},
    {IDS_COLUMN_FIRST + 6, "Sellable?"},
};

}  // namespace resources
