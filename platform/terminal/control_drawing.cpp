// SPDX-License-Identifier: MIT

// One function for each class of control, and the list view's heading row and rows.

#include "platform/terminal/control_drawing.h"

#include <strings.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/terminal/cells.h"
#include "platform/terminal/column_fit.h"

namespace platform::terminal {
namespace {

// Draws a window's child controls in character cells and registers what a mouse click or the wheel
// does on them. DrawChildren goes through the children, compares class names without regard to
// case, has PlaceOf turn each rectangle into cells and calls the drawing function for the class.
// Those functions read the control's state from the core, write to the context's canvas and add
// hit areas whose handlers report to the core. Scroll positions live in the context's scrolls,
// where a wheel handler changes them and the next drawing brings them back into range.
bool IsClass(const view::WindowState& record, const char* name) {
    return strcasecmp(record.className.c_str(), name) == 0;
}

// Where a control stands in cells. A control about one text line high takes the one line its
// top falls on, so that a label and the edit box beside it share a line.
CellRect PlaceOf(const view::WindowState& record, int line, int column, bool singleLine) {
    const RECT& rect = record.rect;
    CellRect place;
    place.column = column + ColumnsOf(rect.left);
    // The width is the difference of the two rounded edges, so controls that touch in pixels also
    // touch in cells. Edges at 12 and 100 become columns 2 and 13, which makes 11 columns, and a
    // neighbour starting at 100 begins at column 13.
    place.columns = std::max(1, ColumnsOf(rect.right) - ColumnsOf(rect.left));
    place.line = line + LineOf(rect.top);
    place.lines = singleLine ? 1 : std::max(1, LinesOf(rect.bottom) - LineOf(rect.top));
    return place;
}

bool IsSingleLine(const view::WindowState& record) {
    return record.rect.bottom - record.rect.top < CELL_HEIGHT * 2;
}

// Scrolls to the caret only when it has moved since the last drawing; otherwise each redraw would
// undo what the wheel scrolled. With 10 rows from top 0, a caret moving to 12 sets the top to 3,
// which makes it the last row shown.
void KeepInView(ListScroll& scroll, int caret, int count, int rows) {
    if (caret != scroll.followedFocus && caret >= 0) {
        if (caret < scroll.top) {
            scroll.top = caret;
        } else if (rows > 0 && caret >= scroll.top + rows) {
            scroll.top = caret - rows + 1;
        }
        scroll.followedFocus = caret;
    }
    // The last page stays full: 30 items in 10 rows allow a top of at most 20. A list that has
    // shrunk below its old top is pulled back here, and one shorter than the page starts at 0.
    scroll.top = std::clamp(scroll.top, 0, std::max(0, count - std::max(rows, 1)));
}

// A click on a row clicks its item or line, one below the rows gives the list the keyboard; the
// wheel scrolls the rows.
void AddRows(DrawContext& context, const CellRect& area, HWND list, int top, int count) {
    context.hits.Add(
        area, [&scrolls = context.scrolls, list, line = area.line, top, count](const TerminalInput& input) {
            const int item = top + input.line - line;
            if (input.kind == TerminalInput::Kind::Wheel) {
                scrolls[list].top += input.wheel;  // kept in range when the list is drawn next
            } else if (input.kind == TerminalInput::Kind::Click && item < count) {
                input::ClickListItem(list, item, input.clicks, input.modifiers);
            } else if (input.kind == TerminalInput::Kind::Click) {
                input::FocusWindow(list);
            }
        });
}

void DrawStatic(DrawContext& context, const view::WindowState& record, const CellRect& place, Look body) {
    const DWORD type = record.style & SS_TYPEMASK;
    if (type == SS_ICON) {
        return;
    }
    const std::string text = (record.style & SS_NOPREFIX) ? record.text : WithoutMnemonic(record.text);
    // Left-aligned text may run past its own rectangle up to the parent's right edge. Other types
    // are cut to their own width, which also keeps the shifts below from going negative.
    const int room =
        type == SS_LEFT ? std::max(place.columns, context.clientRight - place.column) : place.columns;
    const int length = std::min(static_cast<int>(text.size()), room);
    int column = place.column;
    if (type == SS_RIGHT) {
        column += place.columns - length;
    } else if (type == SS_CENTER) {
        column += (place.columns - length) / 2;
    }
    context.canvas.Text(place.line, column, text, length, record.enabled ? body : Look::Grayed);
}

void DrawButton(DrawContext& context, const view::WindowState& record, const CellRect& place, Look body) {
    const bool focused = GetFocus() == record.handle;
    // Disabled wins over focused, so a grayed button is not highlighted.
    const Look look = !record.enabled ? Look::Grayed : focused ? Look::MenuHighlight : body;
    const std::string label = WithoutMnemonic(record.text);
    if (view::ButtonIsCheckBox(record.handle)) {
        const std::string box = view::ButtonChecked(record.handle) ? "[x] " : "[ ] ";
        context.canvas.Text(place.line, place.column, box, 4, record.enabled ? body : Look::Grayed);
        // The label starts after the 4 cells of the box and may run on to the parent's right edge,
        // less those 4 cells.
        context.canvas.Text(place.line, place.column + 4, label,
                            std::max(place.columns, context.clientRight - place.column) - 4, look);
        if (focused) {
            context.canvas.PlaceCaret(place.line, place.column + 1);
        }
    } else {
        // The default button is marked by angle brackets, the others by square ones.
        const bool isDefault = (record.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        const std::string shown = (isDefault ? "< " : "[ ") + label + (isDefault ? " >" : " ]");
        // The brackets may stick out by one cell on each side: "[ Cancel ]" in 8 columns takes 10
        // cells and starts one cell to the left. The hit area keeps to the control's own cells.
        const int width = std::min(static_cast<int>(shown.size()), place.columns + 2);
        context.canvas.Text(place.line, place.column + (place.columns - width) / 2, shown, width, look);
    }
    context.hits.Add(place, [button = record.handle](const TerminalInput& input) {
        if (input.kind == TerminalInput::Kind::Click) {
            input::ClickButton(button);
        }
    });
}

void DrawEdit(DrawContext& context, const view::WindowState& record, const CellRect& place) {
    const bool focused = GetFocus() == record.handle;
    const view::Selection selection = view::EditSelection(record.handle);
    const int caret = selection.end;
    // The sideways scroll isn't stored but follows from the caret, which stays within the box:
    // with 10 columns and the caret at 15, the text is shown from character 6 and the caret stands
    // in the last cell.
    const int first = std::max(0, caret - (place.columns - 1));
    context.canvas.Fill(place, record.enabled ? Look::Field : Look::Grayed);
    const std::string shown =
        record.text.size() > static_cast<std::size_t>(first) ? record.text.substr(first) : "";
    context.canvas.Text(place.line, place.column, shown, place.columns,
                        record.enabled ? Look::Field : Look::Grayed);
    // The caret may be at either end of the selection, so the ends are put in order, and the part
    // scrolled off to the left is left out. A selection from 2 to 15 shown from character 6
    // highlights 9 cells.
    const int start = std::max(std::min(selection.start, selection.end), first);
    const int end = std::max(selection.start, selection.end);
    if (focused && end > start) {
        context.canvas.Text(
            place.line, place.column + start - first,
            record.text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)),
            std::min(end - start, place.columns - (start - first)), Look::MenuHighlight);
    }
    if (focused) {
        context.canvas.PlaceCaret(place.line, place.column + caret - first);
    }
    context.hits.Add(place, [edit = record.handle](const TerminalInput& input) {
        if (input.kind == TerminalInput::Kind::Click) {
            input::FocusWindow(edit);
        }
    });
}

void DrawListBox(DrawContext& context, const view::WindowState& record, CellRect place, Look body) {
    const bool focused = GetFocus() == record.handle;
    if (record.style & WS_BORDER) {
        context.canvas.Frame(place, focused ? Look::Heading : body, "");
        // From here on the place is the inside of the border, which the rows, the scrolling and
        // the hit area all use.
        place = CellRect{place.line + 1, place.column + 1, place.lines - 2, place.columns - 2};
    }
    const std::vector<std::string> lines = view::ListBoxLines(record.handle);
    const int caret = view::ListBoxCaret(record.handle);
    ListScroll& scroll = context.scrolls[record.handle];
    KeepInView(scroll, caret, static_cast<int>(lines.size()), place.lines);
    const int across = ColumnsOf(view::ListBoxHorizontalExtent(record.handle));
    // The list box's extent limits the sideways scroll: 640 pixels are 80 columns, so in 60
    // columns the left may go up to 20.
    scroll.left = std::clamp(scroll.left, 0, std::max(0, across - place.columns));
    const bool showsCaret = !(record.style & LBS_NOSEL);
    for (int row = 0; row < place.lines; ++row) {
        const int index = scroll.top + row;
        if (index >= static_cast<int>(lines.size())) {
            break;
        }
        const std::string& text = lines[static_cast<std::size_t>(index)];
        const std::string shown = static_cast<int>(text.size()) > scroll.left ? text.substr(scroll.left) : "";
        const Look look = showsCaret && index == caret ? Look::MenuHighlight : body;
        context.canvas.Text(place.line + row, place.column, shown, place.columns, look);
    }
    AddRows(context, place, record.handle, scroll.top, static_cast<int>(lines.size()));
}

// The arrows are not code page text, so the heading's own part goes through Text and the arrow
// through Wide.
void DrawHeading(Canvas& canvas, int line, int column, int width, const view::ListColumn& heading) {
    canvas.Text(line, column, heading.heading, std::min<int>(width, static_cast<int>(heading.heading.size())),
                Look::Heading);
    const int after = static_cast<int>(heading.heading.size());
    // The arrow takes two cells, a blank and the sign, and is left out rather than cut when they
    // don't fit after the heading.
    if (heading.sortArrow == 0 || after + 2 > width) {
        return;
    }
    const bool up = (heading.sortArrow & HDF_SORTUP) != 0;
    // Without Unicode, Wide would turn the triangles into "?", so ASCII signs stand in for them.
    const std::wstring arrow = canvas.Utf8() ? (up ? L" \u25B2" : L" \u25BC") : (up ? L" ^" : L" v");
    canvas.Wide(line, column + after, arrow, 2, Look::Heading);
}

void DrawListView(DrawContext& context, const view::WindowState& record, const CellRect& place) {
    const HWND list = record.handle;
    const int columnCount = view::ListColumnCount(list);
    std::vector<view::ListColumn> columns;
    std::vector<int> wanted;
    for (int column = 0; column < columnCount; ++column) {
        columns.push_back(view::ListColumnAt(list, column));
        wanted.push_back(std::max(1, ColumnsOf(columns.back().width)));
    }
    // The headings and the cells below share these widths, which keeps them aligned. The last cell
    // of a column stays blank as a gap, so text gets one cell less.
    const std::vector<int> widths = FitColumns(wanted, place.columns);
    int left = place.column;
    for (int column = 0; column < columnCount; ++column) {
        const CellRect cell{place.line, left, 1, widths[static_cast<std::size_t>(column)]};
        context.canvas.Fill(cell, Look::Heading);
        DrawHeading(context.canvas, cell.line, cell.column, cell.columns - 1,
                    columns[static_cast<std::size_t>(column)]);
        context.hits.Add(cell, [list, column](const TerminalInput& input) {
            if (input.kind == TerminalInput::Kind::Click) {
                input::ClickListHeading(list, column);
            }
        });
        // The blank that ends a heading is its divider: a double-click there fits the column.
        context.hits.Add(CellRect{cell.line, cell.column + cell.columns - 1, 1, 1},
                         [list, column](const TerminalInput& input) {
                             if (input.kind == TerminalInput::Kind::Click && input.clicks == 2) {
                                 input::FitListColumn(list, column);
                             }
                         });
        left += cell.columns;
    }
    // The first line belongs to the headings.
    const int rows = place.lines - 1;
    const int count = view::ListItemCount(list);
    ListScroll& scroll = context.scrolls[list];
    const int focusedItem = view::ListFocusedItem(list);
    KeepInView(scroll, focusedItem, count, rows);
    for (int row = 0; row < rows && scroll.top + row < count; ++row) {
        const int item = scroll.top + row;
        const int line = place.line + 1 + row;
        // Selection wins over the focus mark, which shows only while the list has the keyboard.
        const Look look = view::ListItemSelected(list, item)          ? Look::MenuHighlight
                          : item == focusedItem && GetFocus() == list ? Look::Caret
                                                                      : Look::Plain;
        // By now left stands just past the last column, so the fill gives the gaps between cells
        // the row's look as well.
        context.canvas.Fill(
            CellRect{line, place.column, 1, std::min(left, place.column + place.columns) - place.column},
            look);
        int cellLeft = place.column;
        for (int column = 0; column < columnCount; ++column) {
            const int width = widths[static_cast<std::size_t>(column)] - 1;
            context.canvas.Text(line, cellLeft, view::ListCellText(list, item, column), width, look);
            cellLeft += width + 1;
        }
        if (context.labelEdit.list == list && view::ListLabelEditItem(list) == item) {
            // The editor is drawn after the cells so that it covers the item's text. It is at
            // least 24 cells wide, even over a column of 12, but not wider than the list.
            const int editWidth = std::min(place.columns, std::max(widths.empty() ? 0 : widths[0], 24));
            context.labelEdit.editor.Draw(context.canvas, line, place.column, editWidth, Look::Field, true);
        }
    }
    AddRows(context, CellRect{place.line + 1, place.column, rows, place.columns}, list, scroll.top, count);
}

}  // namespace

// Drops each mark and keeps the character after it, so "&File" gives "File" and "A&&B" gives
// "A&B". A single "&" at the very end marks nothing and stays.
std::string WithoutMnemonic(const std::string& label) {
    std::string text;
    for (std::size_t at = 0; at < label.size(); ++at) {
        if (label[at] == '&' && at + 1 < label.size()) {
            ++at;
        }
        text.push_back(label[at]);
    }
    return text;
}

// Counts the rows left for items once the heading line of a list view or the two border lines of a
// list box are taken off. A list view from 20 to 220 pixels has 10 lines and so 9 rows.
int VisibleRows(HWND list) {
    const std::optional<view::WindowState> record = view::StateOf(list);
    if (!record) {
        return 0;
    }
    const int lines = LinesOf(record->rect.bottom) - LineOf(record->rect.top);
    if (IsClass(*record, WC_LISTVIEWA)) {
        return std::max(0, lines - 1);
    }
    return std::max(0, lines - ((record->style & WS_BORDER) ? 2 : 0));
}

void DrawChildren(DrawContext& context, HWND parent, int line, int column, Look body) {
    if (const std::optional<view::WindowState> record = view::StateOf(parent)) {
        // Set before the children are drawn, because labels and check boxes read it to see how far
        // their text may run.
        context.clientRight = column + ColumnsOf(record->rect.right - record->rect.left);
    }
    for (HWND child : view::Children(parent)) {
        const std::optional<view::WindowState> record = view::StateOf(child);
        // A list view's header control is skipped because DrawListView draws the headings itself.
        if (!record || !record->visible || IsClass(*record, WC_HEADERA)) {
            continue;
        }
        if (IsClass(*record, WC_LISTVIEWA)) {
            DrawListView(context, *record, PlaceOf(*record, line, column, false));
        } else if (IsClass(*record, "LISTBOX")) {
            DrawListBox(context, *record, PlaceOf(*record, line, column, false), body);
        } else if (IsClass(*record, "BUTTON")) {
            DrawButton(context, *record, PlaceOf(*record, line, column, true), body);
        } else if (IsClass(*record, "EDIT")) {
            DrawEdit(context, *record, PlaceOf(*record, line, column, true));
        } else if (IsClass(*record, "STATIC")) {
            DrawStatic(context, *record, PlaceOf(*record, line, column, IsSingleLine(*record)), body);
        }
    }
}

}  // namespace platform::terminal
