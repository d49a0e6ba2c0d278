// SPDX-License-Identifier: MIT

// The report list view as its parent sees it: the notifications it sends and their order, what
// the selection mark names while they arrive, the mark through inserts, deletes and sorts, the
// item data read back, activation, label editing and cell-text requests.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/listview/listview.h"
#include "platform/driver.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

namespace listview = platform::core::listview;

// A parent window records what a report list view tells it, and the tests compare that record with
// an expected sequence. Input or a message goes to the list, the list sends WM_NOTIFY to
// ParentProc, and AnswerNotification logs an Event and replies as the current Parent record says.
// The global parent pointer joins the window procedure to the fixture's record, so it is set
// before the windows are made and cleared before they go. Tests steer the replies through the
// record's fields and clear its events where earlier steps should not count.
constexpr int LIST_ID = 8000;
// LVS_SINGLESEL and LVS_EDITLABELS matter most to the tests: the first makes a new selection take
// the place of the old one, the second lets F2 or a click on the selected item open the label
// editor.
constexpr DWORD LIST_STYLE =
    WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_EDITLABELS;
constexpr UINT SELECTED_AND_FOCUSED = LVIS_SELECTED | LVIS_FOCUSED;

// One notification as the parent received it, with the selection mark the parent read back
// from inside its handler, as the editor does.
struct Event {
    // The defaults let an expected row leave out what does not apply: no state, no mark and no
    // text.
    Event(UINT code, int item, UINT newState = 0, int markSeen = -1, std::string text = {})
        : code(code), item(item), newState(newState), markSeen(markSeen), text(std::move(text)) {}
    UINT code;
    int item;
    UINT newState;
    int markSeen;
    std::string text;  // label edits: the text offered; clicks: the sub-item
    // Every field is compared, the mark included, so a mark that moves one notification too early
    // fails a test even when the notifications themselves are right.
    bool operator==(const Event&) const = default;
};

// Notification codes are negative numbers held in a UINT. An unknown one is printed signed, so
// that -101 does not show up as 4294967195.
std::string CodeName(UINT code) {
    static const std::map<UINT, const char*> names{
        {LVN_ITEMCHANGING, "ITEMCHANGING"},      {LVN_ITEMCHANGED, "ITEMCHANGED"},
        {LVN_COLUMNCLICK, "COLUMNCLICK"},        {LVN_ITEMACTIVATE, "ITEMACTIVATE"},
        {LVN_BEGINLABELEDITA, "BEGINLABELEDIT"}, {LVN_ENDLABELEDITA, "ENDLABELEDIT"},
        {LVN_GETDISPINFOA, "GETDISPINFO"}};
    auto name = names.find(code);
    return name != names.end() ? name->second : std::to_string(static_cast<int>(code));
}

std::ostream& operator<<(std::ostream& out, const Event& event) {
    // std::hex stays in force on the stream, so std::dec has to follow, or the mark and all later
    // numbers would be printed in hexadecimal.
    return out << CodeName(event.code) << " item " << event.item << " new 0x" << std::hex << event.newState
               << std::dec << " mark " << event.markSeen << " \"" << event.text << "\"";
}

// What the parent records and how it answers.
struct Parent {
    std::vector<Event> events;
    // Off by default, so that requests for text do not mix with the notifications under test. They
    // are still kept in textRequests.
    bool logTextRequests = false;
    // The value -1 refuses no single item, but it does match the change that names item -1, "every
    // item". A test that selects every item therefore has to set another value.
    int refuseSelecting = -1;      // LVN_ITEMCHANGING for selecting this item answers TRUE
    // Zero lets the editor open; TRUE stops it.
    LRESULT beginAnswer = 0;       // to LVN_BEGINLABELEDITA
    // TRUE accepts the typed text; zero drops it.
    LRESULT endAnswer = 0;         // to LVN_ENDLABELEDITA
    bool clearOnChanging = false;  // deletes every item from inside LVN_ITEMCHANGING
    // Copies of the requests as they came in. Use their numbers only, since pszText points at a
    // buffer that need not outlive the request.
    std::vector<NMLVDISPINFOA> textRequests;
    char sharedText[64] = "";  // one buffer for every answer that points at the parent's own text
};

// Null outside a test; ParentProc then leaves every message to DefWindowProcA.
Parent* parent = nullptr;

// Sub-item 0 is written into the list's buffer; the others point at the parent's shared buffer,
// which the next request overwrites.
void AnswerTextRequest(NMLVDISPINFOA& request) {
    // The copy is taken before the answer, so it shows what the list asked and not what the parent
    // filled in.
    parent->textRequests.push_back(request);
    const auto data = static_cast<long>(request.item.lParam);
    if (request.item.iSubItem == 0) {
        // The size limit includes the terminator, so the text is cut rather than written past the
        // list's buffer. Data 101 gives "row101".
        std::snprintf(request.item.pszText, static_cast<std::size_t>(request.item.cchTextMax), "row%ld",
                      data);
    } else {
        // Data 100 in sub-item 1 gives "row100.1".
        std::snprintf(parent->sharedText, sizeof parent->sharedText, "row%ld.%d", data,
                      request.item.iSubItem);
        request.item.pszText = parent->sharedText;
    }
}

// Each notification record begins with an NMHDR, so the code in the header decides which larger
// type the reference may be cast to. A cast under the wrong case would read fields that are not
// there.
LRESULT AnswerNotification(NMHDR& header) {
    const HWND list = header.hwndFrom;
    // The mark is read before anything is logged or answered, so each event holds the mark as it
    // stood when the notification arrived, before a handler's own deletion could change it.
    const int mark = static_cast<int>(SendMessageA(list, LVM_GETSELECTIONMARK, 0, 0));
    switch (header.code) {
        case LVN_GETDISPINFOA: {
            auto& request = reinterpret_cast<NMLVDISPINFOA&>(header);
            if (parent->logTextRequests) {
                parent->events.push_back({header.code, request.item.iItem, 0, mark, {}});
            }
            AnswerTextRequest(request);
            return 0;
        }
        case LVN_ITEMCHANGING:
        case LVN_ITEMCHANGED: {
            const auto& change = reinterpret_cast<NMLISTVIEW&>(header);
            parent->events.push_back({header.code, change.iItem, change.uNewState, mark, {}});
            // True only when the item goes from unselected to selected. A change that takes the
            // selection away has newState 0 and is therefore not refused.
            const bool selecting = (change.uNewState & LVIS_SELECTED) && !(change.uOldState & LVIS_SELECTED);
            if (header.code == LVN_ITEMCHANGING && parent->clearOnChanging) {
                // The event is already logged, and the answer below still allows the change. The
                // list has to find out by itself that the item it was about to select is gone.
                SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
            }
            // A nonzero answer to LVN_ITEMCHANGING forbids the change. LVN_ITEMCHANGED comes after
            // the fact, so it gets zero.
            return header.code == LVN_ITEMCHANGING && selecting && change.iItem == parent->refuseSelecting;
        }
        case LVN_COLUMNCLICK:
        case LVN_ITEMACTIVATE: {
            const auto& click = reinterpret_cast<NMLISTVIEW&>(header);
            // The sub-item goes into the text field: a click on the heading of column 1 is logged
            // as item -1 with text "1".
            parent->events.push_back({header.code, click.iItem, 0, mark, std::to_string(click.iSubItem)});
            return 0;
        }
        case LVN_BEGINLABELEDITA:
        case LVN_ENDLABELEDITA: {
            const auto& edit = reinterpret_cast<NMLVDISPINFOA&>(header);
            const char* text = edit.item.pszText;
            // A null text is how the list reports a cancelled edit; it is logged as a word because
            // a std::string cannot be made from null.
            parent->events.push_back({header.code, edit.item.iItem, 0, mark, text ? text : "(cancelled)"});
            return header.code == LVN_BEGINLABELEDITA ? parent->beginAnswer : parent->endAnswer;
        }
        default:
            return 0;
    }
}

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // For WM_NOTIFY, wParam is the id of the sending control. A list made anew in a test must use
    // LIST_ID too, or its notifications go unrecorded.
    if (message == WM_NOTIFY && parent && wParam == LIST_ID) {
        return AnswerNotification(*reinterpret_cast<NMHDR*>(lParam));
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Compares everything logged since the test began or last cleared the events. Inserting items logs
// nothing, so AddItems needs no clearing after it.
void ExpectEvents(const std::vector<Event>& expected) {
    ExpectSequence(parent->events, expected);
}

// The comparison sorts by the item data; the sort parameter gives the direction and is
// recorded to show that it reaches every call.
std::vector<LPARAM> sortParameters;
// Direction 1 sorts upwards and -1 downwards: for 10 and 30 the result is -20 or 20.
int CALLBACK CompareData(LPARAM first, LPARAM second, LPARAM direction) {
    sortParameters.push_back(direction);
    return static_cast<int>((first - second) * direction);
}
// Items with the same tens count as equal, such as 21 and 25, which makes it visible whether a
// sort keeps their order.
int CALLBACK CompareTens(LPARAM first, LPARAM second, LPARAM) {
    return static_cast<int>(first / 10 - second / 10);
}
// Contradicts itself on purpose. For 1 and 2 it gives 13 % 5 - 2 = 1, "greater", yet for 2 and 1
// it gives 17 % 5 - 2 = 0, "equal", and 1 compared with itself gives -2, "less".
int CALLBACK CompareNonsense(LPARAM first, LPARAM second, LPARAM) {
    return static_cast<int>((first * 7 + second * 3) % 5) - 2;
}

class ListViewTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        parent = &record;
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof(WNDCLASSEXA);
        windowClass.lpfnWndProc = ParentProc;
        windowClass.lpszClassName = "ListParent";
        ASSERT_TRUE(RegisterClassExA(&windowClass));
        main = CreateWindowExA(0, "ListParent", "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500, 400,
                               nullptr, nullptr, nullptr, nullptr);
        // 13-pixel text and 4 pixels of padding: 17-pixel rows, 10 rows below the heading.
        list =
            CreateWindowExA(0, WC_LISTVIEWA, "", LIST_STYLE, 0, 0, 400, 11 * 17 + 5, main,
                            reinterpret_cast<HMENU>(static_cast<std::intptr_t>(LIST_ID)), nullptr, nullptr);
        ASSERT_NE(list, nullptr);
        // A mask of zero replaces the whole extended style. With LVS_EX_TWOCLICKACTIVATE an item
        // is activated by a double-click, so a single click is free to select or to edit.
        SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_TWOCLICKACTIVATE);
        AddColumn(0, "First");
        AddColumn(1, "Second");
    }

    // The pointer is cleared first, so that notifications sent while the windows are destroyed are
    // not recorded. The sort parameters are global and would otherwise be carried into the next
    // test.
    void TearDown() override {
        parent = nullptr;
        sortParameters.clear();
        PlatformTest::TearDown();
    }

    // Returns the position the column was given, or -1 when the list refuses it.
    LRESULT AddColumn(WPARAM position, const char* heading, int width = 100) {
        LVCOLUMNA column{};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = LVCFMT_LEFT;
        column.cx = width;
        // The record has a non-const pointer because it also serves for reading; inserting does
        // not write through it.
        column.pszText = const_cast<char*>(heading);
        column.iSubItem = static_cast<int>(position);
        return SendMessageA(list, LVM_INSERTCOLUMNA, position, reinterpret_cast<LPARAM>(&column));
    }

    // An item made as the editor makes one: callback texts, the data given, state 0.
    LRESULT InsertItem(int position, LPARAM data, LPSTR text = LPSTR_TEXTCALLBACKA) {
        LVITEMA item{};
        item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
        item.iItem = position;
        item.pszText = text;
        item.cchTextMax = 64;
        item.lParam = data;
        // The list may choose another position than the one asked for: 99 in a list of five gives
        // 5. The sub-item's text must go to the returned position.
        const LRESULT inserted = SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        LVITEMA subItem{};
        subItem.iSubItem = 1;
        subItem.pszText = LPSTR_TEXTCALLBACKA;
        SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(inserted),
                     reinterpret_cast<LPARAM>(&subItem));
        return inserted;
    }

    // The data is 100 plus the position, so on an empty list the item at 2 holds 102 and shows
    // "row102". After a move, the data still tells which item it was.
    void AddItems(int count) {
        for (int position = 0; position < count; ++position) {
            InsertItem(position, 100 + position);
        }
    }

    // Reads an item's data as the editor does; nullopt when the list refuses.
    std::optional<LPARAM> DataAt(int position, int subItem = 0) {
        LVITEMA item{};
        // LVIF_NORECOMPUTE keeps a read from asking the parent for texts, so reading data leaves
        // the recorded requests alone.
        item.mask = LVIF_PARAM | LVIF_NORECOMPUTE;
        item.iItem = position;
        item.iSubItem = subItem;
        // A value that no test stores, so that a refused read which still wrote to the record is
        // noticed.
        item.lParam = -7;
        if (!SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) {
            EXPECT_EQ(item.lParam, -7) << "a refused read leaves the record alone";
            return std::nullopt;
        }
        return item.lParam;
    }

    std::vector<LPARAM> AllData() {
        std::vector<LPARAM> data;
        // Every position here is below the item count, so DataAt is expected to give a value and
        // is dereferenced without a check.
        for (int position = 0; position < listview::ItemCount(list); ++position) {
            data.push_back(*DataAt(position));
        }
        return data;
    }

    int Mark() { return static_cast<int>(SendMessageA(list, LVM_GETSELECTIONMARK, 0, 0)); }
    // The search begins after the given item, so -1 makes it start at item 0. The result is the
    // first selected item, or -1.
    int Selected() {
        return static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    }

    // Selects by message and not by input. Unlike Click, it can be repeated on the selected item
    // without opening the label editor.
    void Select(int position) {
        LVITEMA state{};
        state.state = SELECTED_AND_FOCUSED;
        state.stateMask = SELECTED_AND_FOCUSED;
        SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&state));
    }

    // Plays user input through the program's loop, as the editor's loop would take it.
    void Click(int position, int count = 1) {
        platform::input::ClickListItem(list, position, count);
        RunLoop();
    }
    // Keys go to the window with the focus, so the list is given it first. The loop then has to
    // run before any result can be checked.
    void Press(UINT key) {
        SetFocus(list);
        platform::input::Key(key, platform::ModNone, 0);
        RunLoop();
    }
    // A null text ends the edit as a cancel.
    void EndEdit(const char* text) {
        platform::input::EndLabelEdit(list, text);
        RunLoop();
    }

    Parent record;
    HWND main = nullptr;
    HWND list = nullptr;
};

// The mark moves to a newly selected item after LVN_ITEMCHANGING and before LVN_ITEMCHANGED.
TEST_F(ListViewTest, SelectingNotifiesBeforeAndAfterTheMarkMoves) {
    AddItems(3);
    Click(1);
    // Item 1 loses its selection first, while the mark still names it. The mark moves to 2 only
    // once the parent has let item 2 be selected.
    Click(2);
    ExpectEvents({{LVN_ITEMCHANGING, 1, SELECTED_AND_FOCUSED, -1},
                  {LVN_ITEMCHANGED, 1, SELECTED_AND_FOCUSED, 1},
                  {LVN_ITEMCHANGING, 1, 0, 1},
                  {LVN_ITEMCHANGED, 1, 0, 1},
                  {LVN_ITEMCHANGING, 2, SELECTED_AND_FOCUSED, 1},
                  {LVN_ITEMCHANGED, 2, SELECTED_AND_FOCUSED, 2}});
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(listview::FocusedItem(list), 2);
    EXPECT_TRUE(listview::IsSelected(list, 2));
    EXPECT_FALSE(listview::IsSelected(list, 1));
}

// Without LVS_SINGLESEL: selecting one item leaves the others selected; selecting every item
// (item -1) is one change told once; clearing every item tells each selected item.
TEST_F(ListViewTest, AListOfSeveralSelectedItems) {
    // The fixture's list has LVS_SINGLESEL, so it is replaced by one without that style but with
    // the same id.
    DestroyWindow(list);
    list = CreateWindowExA(0, WC_LISTVIEWA, "", LIST_STYLE & ~LVS_SINGLESEL, 0, 0, 400, 200, main,
                           reinterpret_cast<HMENU>(static_cast<std::intptr_t>(LIST_ID)), nullptr, nullptr);
    AddColumn(0, "First");
    // The default of -1 would equal the item named in the "every item" change, and the parent
    // would refuse it.
    record.refuseSelecting = -2;  // the parent refuses nothing, item -1 included
    AddItems(4);
    Select(1);
    Select(3);
    EXPECT_TRUE(listview::IsSelected(list, 1));
    EXPECT_TRUE(listview::IsSelected(list, 3));
    EXPECT_EQ(listview::FocusedItem(list), 3);
    // Starting from item 1 finds 3, since the start itself is not looked at. With both flags
    // below, an item has to be selected and focused, which leaves only 3.
    EXPECT_EQ(SendMessageA(list, LVM_GETNEXTITEM, 1, LVNI_SELECTED), 3);
    EXPECT_EQ(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED | LVNI_FOCUSED), 3);

    record.events.clear();
    LVITEMA all{};
    all.stateMask = LVIS_SELECTED;
    all.state = LVIS_SELECTED;
    EXPECT_TRUE(
        SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&all)));
    ExpectEvents({{LVN_ITEMCHANGING, -1, LVIS_SELECTED, 3}, {LVN_ITEMCHANGED, -1, LVIS_SELECTED, 3}});
    for (int item = 0; item < 4; ++item) {
        EXPECT_TRUE(listview::IsSelected(list, item)) << item;
    }

    // Items 1 to 3 become 0 to 2, and the focus and the mark both go from 3 to 2 with their item.
    SendMessageA(list, LVM_DELETEITEM, 0, 0);
    EXPECT_EQ(listview::FocusedItem(list), 2) << "the focus follows its item";
    record.events.clear();
    // The mask still covers only LVIS_SELECTED, so the focus is kept: item 2 reports LVIS_FOCUSED
    // as its new state where the others report 0.
    all.state = 0;
    EXPECT_TRUE(
        SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&all)));
    ExpectEvents({{LVN_ITEMCHANGING, 0, 0, 2},
                  {LVN_ITEMCHANGED, 0, 0, 2},
                  {LVN_ITEMCHANGING, 1, 0, 2},
                  {LVN_ITEMCHANGED, 1, 0, 2},
                  {LVN_ITEMCHANGING, 2, LVIS_FOCUSED, 2},
                  {LVN_ITEMCHANGED, 2, LVIS_FOCUSED, 2}});
    EXPECT_EQ(Selected(), -1);
}

TEST_F(ListViewTest, ASingleSelectionListRefusesToSelectEveryItem) {
    AddItems(2);
    Select(0);
    LVITEMA all{};
    all.stateMask = LVIS_SELECTED;
    all.state = LVIS_SELECTED;
    // The message fails as a whole and item 1 stays unselected, so no part of the request is
    // carried out.
    EXPECT_FALSE(
        SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&all)));
    EXPECT_FALSE(listview::IsSelected(list, 1));
    Select(1);
    EXPECT_FALSE(listview::IsSelected(list, 0));
}

TEST_F(ListViewTest, ARefusedSelectionLeavesTheItemAndTheMark) {
    AddItems(3);
    Click(0);
    // Set only after item 0 is selected. The old selection is removed before the parent is asked
    // about item 2, so the refusal leaves nothing selected, while the mark, which moves only on an
    // accepted selection, stays at 0.
    record.refuseSelecting = 2;
    record.events.clear();
    Click(2);
    ExpectEvents({{LVN_ITEMCHANGING, 0, 0, 0},
                  {LVN_ITEMCHANGED, 0, 0, 0},
                  {LVN_ITEMCHANGING, 2, SELECTED_AND_FOCUSED, 0}});
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(Mark(), 0);
}

TEST_F(ListViewTest, ItemsDeletedUnderASelectionNotificationAreNotSelected) {
    AddItems(3);
    // The parent empties the list during LVN_ITEMCHANGING, so position 1 names nothing when the
    // list carries on. Neither the selection nor the mark may be set to it.
    record.clearOnChanging = true;
    Click(1);
    EXPECT_EQ(listview::ItemCount(list), 0);
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(Mark(), -1);
}

TEST_F(ListViewTest, KeysMoveTheSelection) {
    struct Case {
        const char* name;
        int from;  // -1: nothing selected
        UINT key;
        int expected;
    };
    const Case cases[] = {
        {"Down from nothing", -1, VK_DOWN, 0},
        {"Up from nothing", -1, VK_UP, 0},
        {"Down", 4, VK_DOWN, 5},
        {"Down at the end", 29, VK_DOWN, 29},
        {"Up", 4, VK_UP, 3},
        {"Up at the top", 0, VK_UP, 0},
        {"Home", 12, VK_HOME, 0},
        {"End", 3, VK_END, 29},
        {"Page down", 3, VK_NEXT, 13},
        {"Page down near the end", 25, VK_NEXT, 29},
        {"Page up", 20, VK_PRIOR, 10},
        {"Page up near the top", 5, VK_PRIOR, 0},
    };
    // The last position is 29 and a page is the ten rows that fit the window: 3 goes to 13, 20
    // goes back to 10, and 25 + 10 = 35 is held at 29.
    AddItems(30);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Item -1 with an empty state clears the selection and the focus everywhere, so the key
        // has no item to start from.
        if (test.from == -1) {
            LVITEMA clear{};
            clear.stateMask = SELECTED_AND_FOCUSED;
            SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&clear));
        } else {
            Select(test.from);
        }
        Press(test.key);
        EXPECT_EQ(Selected(), test.expected);
        EXPECT_EQ(Mark(), test.expected);
        EXPECT_EQ(listview::FocusedItem(list), test.expected);
    }
}

// A page is what the user sees: the rows the driver shows fully, not what the core's metrics fit.
TEST_F(ListViewTest, PageKeysMoveByTheRowsTheDriverShows) {
    AddItems(60);
    // Differs from the ten rows that the window's height would give, so the result shows which
    // number is used: 0, 23, 46, then back to 23. Sixty items keep the end of the list out of
    // reach.
    driver.rowsPerPage = 23;
    EXPECT_EQ(SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0), 23);
    Select(0);
    Press(VK_NEXT);
    EXPECT_EQ(Selected(), 23);
    Press(VK_NEXT);
    EXPECT_EQ(Selected(), 46);
    Press(VK_PRIOR);
    EXPECT_EQ(Selected(), 23);
}

TEST_F(ListViewTest, DoubleClickAndEnterActivateTheItem) {
    AddItems(3);
    Click(1);
    Click(1, 2);  // the second click of a double-click on the selected item
    Click(2);
    Click(2, 2);
    Press(VK_RETURN);
    // Selection changes are dropped from the log, but LVN_ENDLABELEDITA is kept: if a double-click
    // here had first opened an editor and then cancelled it, the comparison would fail.
    record.events.erase(std::remove_if(record.events.begin(), record.events.end(),
                                       [](const Event& event) {
                                           return event.code != LVN_ITEMACTIVATE &&
                                                  event.code != LVN_ENDLABELEDITA;
                                       }),
                        record.events.end());
    ExpectEvents({{LVN_ITEMACTIVATE, 1, 0, 1, "0"},
                  {LVN_ITEMACTIVATE, 2, 0, 2, "0"},
                  {LVN_ITEMACTIVATE, 2, 0, 2, "0"}});
}

TEST_F(ListViewTest, EnterWithNothingSelectedActivatesNothing) {
    AddItems(2);
    Press(VK_RETURN);
    ExpectEvents({});
}

TEST_F(ListViewTest, DoubleClickOnTheSelectedItemCancelsTheEditorItsFirstClickOpened) {
    AddItems(2);
    Click(0);
    record.events.clear();
    // Item 0 is already selected, so this single click opens the editor. The double-click that
    // follows has to cancel it before it activates the item, and the expected events fix that
    // order.
    Click(0);
    Click(0, 2);
    ExpectEvents({{LVN_BEGINLABELEDITA, 0, 0, 0, "row100"},
                  {LVN_ENDLABELEDITA, 0, 0, 0, "(cancelled)"},
                  {LVN_ITEMACTIVATE, 0, 0, 0, "0"}});
    EXPECT_FALSE(listview::LabelEdit(list).editing);
}

TEST_F(ListViewTest, HeadingClickNamesTheColumn) {
    AddItems(2);
    platform::input::ClickListHeading(list, 1);
    // The fixture has columns 0 and 1 only, so this click must leave no event behind.
    platform::input::ClickListHeading(list, 2);  // no such column
    RunLoop();
    ExpectEvents({{LVN_COLUMNCLICK, -1, 0, -1, "1"}});
}

TEST_F(ListViewTest, SortOrdersByTheComparisonWithTheSelectionAndMarkFollowing) {
    for (LPARAM data : {30, 10, 20, 40}) {
        InsertItem(listview::ItemCount(list), data);
    }
    // Data 10 is at position 1. Sorted upwards it moves to 0, sorted downwards to 3, and the
    // selection, the mark and the focus are expected to go with it.
    Click(1);  // the item with data 10
    ASSERT_TRUE(SendMessageA(list, LVM_SORTITEMS, 1, reinterpret_cast<LPARAM>(CompareData)));
    EXPECT_EQ(AllData(), (std::vector<LPARAM>{10, 20, 30, 40}));
    EXPECT_EQ(Mark(), 0);
    EXPECT_EQ(Selected(), 0);
    ASSERT_TRUE(
        SendMessageA(list, LVM_SORTITEMS, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(CompareData)));
    EXPECT_EQ(AllData(), (std::vector<LPARAM>{40, 30, 20, 10}));
    EXPECT_EQ(Mark(), 3);
    EXPECT_EQ(Selected(), 3);
    EXPECT_EQ(listview::FocusedItem(list), 3);
    ASSERT_FALSE(sortParameters.empty());
    // The list must hand the sort parameter to the comparison unchanged, the negative one
    // included, although it is sent as an unsigned WPARAM.
    EXPECT_TRUE(std::all_of(sortParameters.begin(), sortParameters.end(),
                            [](LPARAM parameter) { return parameter == 1 || parameter == -1; }));
}

TEST_F(ListViewTest, SortKeepsEqualItemsInTheirOrder) {
    // By tens these are 2, 1, 2, 1, 2, 1. The ones keep their order as 12, 11, 14 and the twos
    // follow as 21, 25, 23.
    for (LPARAM data : {21, 12, 25, 11, 23, 14}) {
        InsertItem(listview::ItemCount(list), data);
    }
    SendMessageA(list, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(CompareTens));
    EXPECT_EQ(AllData(), (std::vector<LPARAM>{12, 11, 14, 21, 25, 23}));
}

TEST_F(ListViewTest, SortByAnInconsistentComparisonKeepsEveryItem) {
    std::vector<LPARAM> inserted;
    for (LPARAM data = 1; data <= 200; ++data) {
        InsertItem(listview::ItemCount(list), data);
        inserted.push_back(data);
    }
    Click(17);
    // Remembered by data, because the position after such a sort cannot be foretold.
    const LPARAM selectedData = *DataAt(17);
    SendMessageA(list, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(CompareNonsense));
    std::vector<LPARAM> after = AllData();
    EXPECT_EQ(*DataAt(Mark()), selectedData);
    // The resulting order means nothing, so both sides are compared in rising order. That shows
    // that no item was lost or doubled.
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, inserted);
}

TEST_F(ListViewTest, TheMarkFollowsItsItemThroughInsertsAndDeletes) {
    struct Case {
        const char* name;
        bool insert;
        int position;
        int expectedMark;
    };
    const Case cases[] = {
        {"insert before", true, 0, 3},
        {"insert at the marked item", true, 2, 3},
        {"insert after", true, 3, 2},
        {"insert past the end", true, 99, 2},
        {"delete before", false, 0, 1},
        {"delete after", false, 4, 2},
        {"delete the marked item", false, 2, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case starts from five new items with the mark on position 2, whose data is 102.
        SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
        AddItems(5);
        Click(2);
        if (test.insert) {
            const LRESULT position = InsertItem(test.position, 7);
            // Position 99 is cut to 5, the end of the list; the other cases get the position they
            // ask for.
            EXPECT_EQ(position, std::min(test.position, 5));
        } else {
            EXPECT_TRUE(SendMessageA(list, LVM_DELETEITEM, static_cast<WPARAM>(test.position), 0));
        }
        EXPECT_EQ(Mark(), test.expectedMark);
        EXPECT_EQ(Selected(), test.expectedMark);
        // The data shows that the mark kept to its item and not to a number: after an insert at 2,
        // the new item with data 7 is at 2 and the marked one at 3.
        if (test.expectedMark != -1) {
            EXPECT_EQ(*DataAt(test.expectedMark), 102);
        }
    }
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    EXPECT_EQ(Mark(), -1);
    EXPECT_EQ(Selected(), -1);
    // The list is empty by now, so even position 0 is refused.
    EXPECT_FALSE(SendMessageA(list, LVM_DELETEITEM, 0, 0));
}

TEST_F(ListViewTest, ItemDataIsReadAndRepointedByPosition) {
    AddItems(3);
    EXPECT_EQ(DataAt(0), 100);
    EXPECT_EQ(DataAt(2), 102);
    // The 3 is the first position past the end of a list of three.
    for (int bad : {-1, 3, 1000}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(DataAt(bad), std::nullopt);
    }
    EXPECT_EQ(DataAt(0, 9), std::nullopt) << "a sub-item that no column shows";
    EXPECT_EQ(SendMessageA(list, LVM_GETITEMA, 0, 0), 0) << "no record";

    LVITEMA repoint{};
    // Only the data is named in the mask, so the item's texts are not part of the change.
    repoint.mask = LVIF_PARAM;
    repoint.iItem = 1;
    repoint.lParam = 555;
    EXPECT_TRUE(SendMessageA(list, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&repoint)));
    EXPECT_EQ(DataAt(1), 555);
    // Setting an item never adds one: one past the end is refused.
    repoint.iItem = 3;
    EXPECT_FALSE(SendMessageA(list, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&repoint)));
}

TEST_F(ListViewTest, RefusedInsertsAndColumns) {
    LVITEMA item{};
    item.iItem = -1;
    EXPECT_EQ(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)), -1)
        << "negative position";
    item.iItem = 0;
    item.iSubItem = 1;
    EXPECT_EQ(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)), -1) << "a sub-item";
    EXPECT_EQ(SendMessageA(list, LVM_INSERTITEMA, 0, 0), -1) << "no record";

    // Two columns exist, so position 9 becomes 2.
    EXPECT_EQ(AddColumn(9, "Third"), 2) << "a position past the end appends";
    LVCOLUMNA column{};
    // The mask promises a heading while pszText is still null.
    column.mask = LVCF_TEXT;
    EXPECT_EQ(SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column)), -1)
        << "null heading";
    EXPECT_EQ(SendMessageA(list, LVM_INSERTCOLUMNA, 0, 0), -1) << "no record";
    EXPECT_EQ(AddColumn(static_cast<WPARAM>(-1), "Fourth"), -1) << "negative position";
    EXPECT_EQ(AddColumn(0, "Fifth", -5), -1) << "negative width";
    // The fixture's two columns and "Third" are all there is, so the refused ones left nothing
    // behind.
    EXPECT_EQ(listview::ColumnCount(list), 3);
    EXPECT_EQ(listview::ColumnAt(list, 2).heading, "Third");
    EXPECT_EQ(listview::ItemCount(list), 0);
}

TEST_F(ListViewTest, ExtendedStylesAreTakenWholeOrByMask) {
    EXPECT_EQ(listview::ExtendedStyle(list), LVS_EX_FULLROWSELECT | LVS_EX_TWOCLICKACTIVATE);
    // With a mask only the named bit changes, here to 0, and the message returns the style from
    // before the change.
    EXPECT_EQ(SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, 0),
              LVS_EX_FULLROWSELECT | LVS_EX_TWOCLICKACTIVATE);
    EXPECT_EQ(listview::ExtendedStyle(list), LVS_EX_TWOCLICKACTIVATE);
    // A mask of zero takes the value as the whole style, so LVS_EX_TWOCLICKACTIVATE is lost.
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    EXPECT_EQ(SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0), LVS_EX_FULLROWSELECT);
}

TEST_F(ListViewTest, EachCellIsAskedForWithItsItemSubItemAndData) {
    AddItems(2);
    record.logTextRequests = true;
    EXPECT_EQ(listview::CellText(list, 1, 0), "row101");       // written into the list's buffer
    const std::string first = listview::CellText(list, 0, 1);  // pointed at the parent's shared text
    const std::string second = listview::CellText(list, 1, 1);
    EXPECT_EQ(first, "row100.1") << "taken before the next request overwrote the shared text";
    EXPECT_EQ(second, "row101.1");
    // One request for each cell read so far, in the order of the reads; index 1 is the read of
    // item 0, sub-item 1.
    ASSERT_EQ(record.textRequests.size(), 3u);
    const LVITEMA& asked = record.textRequests[1].item;
    EXPECT_EQ(asked.mask, LVIF_TEXT);
    EXPECT_EQ(asked.iItem, 0);
    EXPECT_EQ(asked.iSubItem, 1);
    EXPECT_EQ(asked.lParam, 100);
    EXPECT_GT(asked.cchTextMax, 0);
    EXPECT_EQ(record.textRequests[0].hdr.idFrom, static_cast<UINT_PTR>(LIST_ID));

    record.textRequests.clear();
    char text[] = "kept";
    InsertItem(2, 102, text);
    EXPECT_EQ(listview::CellText(list, 2, 0), "kept");
    // Neither item 5 nor column 7 exists; both give an empty text without a request to the parent.
    EXPECT_EQ(listview::CellText(list, 5, 0), "");
    EXPECT_EQ(listview::CellText(list, 0, 7), "");
    EXPECT_TRUE(record.textRequests.empty()) << "stored texts and missing cells ask for nothing";
}

TEST_F(ListViewTest, ReadingACallbackTextAsksUnlessToldNotTo) {
    AddItems(1);
    // Room for three characters and the terminator, so "row100" comes back as "row".
    char buffer[4] = "";
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    ASSERT_TRUE(SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ(buffer, "row") << "cut to the caller's buffer";
    // Now the list does not ask the parent. It puts the callback marker into pszText itself, so
    // the record no longer points at the buffer.
    item.mask = LVIF_TEXT | LVIF_NORECOMPUTE;
    record.textRequests.clear();
    ASSERT_TRUE(SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(item.pszText, LPSTR_TEXTCALLBACKA);
    EXPECT_TRUE(record.textRequests.empty());
}

TEST_F(ListViewTest, LabelEditKeepsTheTextOnlyWhenTheParentAccepts) {
    char stored[] = "old";
    // Item 0 stores its text while item 1 uses the callback, since an accepted edit has a
    // different effect on each.
    InsertItem(0, 100, stored);
    InsertItem(1, 101);
    struct Case {
        const char* name;
        int item;
        LRESULT answer;
        const char* typed;
        std::string shownAfter;
    };
    // The cases build on each other: "new" from the accepted edit is what the rejected and the
    // cancelled one must leave in place. On item 1 the accepted text is not shown, because the
    // cell still asks the parent and gets "row101".
    const Case cases[] = {
        {"accepted", 0, TRUE, "new", "new"},
        {"rejected", 0, FALSE, "other", "new"},
        {"cancelled", 0, TRUE, nullptr, "new"},
        {"accepted on a callback text", 1, TRUE, "ignored", "row101"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Select(test.item);
        record.endAnswer = test.answer;
        // Cleared after Select, so that its state changes do not come before the two edit events.
        record.events.clear();
        Press(VK_F2);
        const listview::LabelEditInfo editing = listview::LabelEdit(list);
        EXPECT_TRUE(editing.editing);
        EXPECT_EQ(editing.item, test.item);
        // Read while the editor is open. Both the editor's initial text and the text offered to
        // the parent have to equal it.
        const std::string before = listview::CellText(list, test.item, 0);
        EXPECT_EQ(editing.initialText, before);
        EndEdit(test.typed);
        ExpectEvents({{LVN_BEGINLABELEDITA, test.item, 0, test.item, before},
                      {LVN_ENDLABELEDITA, test.item, 0, test.item, test.typed ? test.typed : "(cancelled)"}});
        EXPECT_FALSE(listview::LabelEdit(list).editing);
        EXPECT_EQ(listview::CellText(list, test.item, 0), test.shownAfter);
    }
}

TEST_F(ListViewTest, LabelEditOpensOnAClickOnTheSelectedItemUnlessTheParentCancels) {
    AddItems(2);
    Click(1);
    // The item is selected by now, so the next click asks to edit it, and TRUE turns that down.
    record.beginAnswer = TRUE;
    Click(1);
    EXPECT_FALSE(listview::LabelEdit(list).editing);
    record.beginAnswer = FALSE;
    Click(1);
    EXPECT_TRUE(listview::LabelEdit(list).editing);
    EXPECT_EQ(listview::LabelEdit(list).item, 1);
    Press(VK_DOWN);
    EXPECT_EQ(Selected(), 1) << "keys belong to the open editor";
    SendMessageA(list, LVM_DELETEITEM, 1, 0);
    EXPECT_FALSE(listview::LabelEdit(list).editing) << "the edited item went away";
    // Whatever the deletion sent is not under test. What counts is that text arriving after the
    // editor has closed reaches no one.
    record.events.clear();
    EndEdit("late");
    ExpectEvents({});
}

TEST_F(ListViewTest, LeavingTheEditorCancelsIt) {
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"Esc", [this] { Press(VK_ESCAPE); }},
        {"a click on another item", [this] { Click(0); }},
        {"a heading click",
         [this] {
             platform::input::ClickListHeading(list, 0);
             RunLoop();
         }},
        {"the focus moving away", [this] { SetFocus(main); }},
    };
    AddItems(2);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Selected again in every round, because the click on another item moves the selection to
        // item 0.
        Select(1);
        Press(VK_F2);
        ASSERT_TRUE(listview::LabelEdit(list).editing);
        record.events.clear();
        test.leave();
        EXPECT_FALSE(listview::LabelEdit(list).editing);
        // front() needs at least one event, so the test stops here if the editor closed without
        // telling the parent.
        ASSERT_FALSE(record.events.empty());
        // Only the first event is compared, as a way of leaving may cause more, such as the
        // selection moving. The mark of 1 shows that the cancel comes before any such move.
        EXPECT_EQ(record.events.front(), Event(LVN_ENDLABELEDITA, 1, 0, 1, "(cancelled)"));
    }
}

}  // namespace
}  // namespace platform_test
