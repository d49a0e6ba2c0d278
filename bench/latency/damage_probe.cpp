// SPDX-License-Identifier: MIT

// The measuring end of the latency benchmark: it plays input into one program's window through
// XTest and times the window's damage, so that what is measured runs from the key to the pixels.
// It reads one command per line on standard input and answers each with one line:
//   window PID WIDTH HEIGHT   find PID's main window, place it at 0,0 in that size, focus it
//   key KEYS [MS]             press KEYS ("ctrl+e", "Down") and wait until the window is quiet,
//                             or for MS milliseconds (500 unless given) when it draws nothing
//   key-opens KEYS            press KEYS and wait until a new window (a dialog, a menu) is shown
//   pointer X Y               move the pointer to window coordinates X,Y and wait for quiet
//   click X Y                 click there and wait for quiet
//   measure-key KEYS          press KEYS; answers "FIRST LAST" in milliseconds, or "none"
//   measure-click X Y         the same for a click
//   timeline-key KEYS         press KEYS; answers every damage of the window, as "MS X,Y WxH"
//                             (its time and the part of the window it covers), joined by "; "
//   timeline-click X Y        the same for a click
//   white-from X              the first y in column X, from the top, whose pixel is white
//   focus                     give the window the keyboard focus again
// FIRST is the time to the first damage of the window, LAST to the last damage before the window
// has been quiet for the quiet period (the first argument, in milliseconds).

#include <poll.h>
#include <time.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>
#include <xcb/xtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::int64_t;  // nanoseconds of CLOCK_MONOTONIC

Clock Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<Clock>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

constexpr Clock MILLISECOND = 1000000;
// How long a measured input may take to draw anything; input that only prepares the next
// measurement is given a shorter while, since some of it draws nothing in the window.
constexpr Clock MEASURED_TIMEOUT = 3000 * MILLISECOND;
constexpr Clock PREPARING_TIMEOUT = 500 * MILLISECOND;
constexpr Clock OPENING_TIMEOUT = 10000 * MILLISECOND;

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// The few keys the benchmark presses, by the names it uses for them.
const std::map<std::string, xcb_keysym_t> KEYSYMS = {
    {"Down", 0xff54}, {"Up", 0xff52},     {"Page_Down", 0xff56}, {"Page_Up", 0xff55}, {"Home", 0xff50},
    {"End", 0xff57},  {"Insert", 0xff63}, {"Delete", 0xffff},    {"Return", 0xff0d},  {"Escape", 0xff1b},
    {"Tab", 0xff09},  {"ctrl", 0xffe3},   {"alt", 0xffe9},       {"shift", 0xffe1},
};

class Probe {
public:
    explicit Probe(Clock quiet) : quiet(quiet) {
        connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection)) {
            Fail("cannot open the display");
        }
        screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
        if (!damage || !damage->present) {
            Fail("the display has no DAMAGE extension");
        }
        damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        // Dialogs and menus are windows of their own; their mapping says they are shown.
        const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &rootEvents);
        Own(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
        ReadKeyboardMapping();
        // A blanked screen draws nothing: the server's screen saver would end a long run.
        xcb_set_screen_saver(connection, 0, 0, XCB_BLANKING_NOT_PREFERRED, XCB_EXPOSURES_DEFAULT);
    }

    ~Probe() { xcb_disconnect(connection); }

    std::string Run(const std::string& line) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "window") {
            int pid = 0, width = 0, height = 0;
            words >> pid >> width >> height;
            return Attach(pid, width, height);
        }
        if (command == "key" || command == "measure-key" || command == "timeline-key") {
            std::string keys;
            int timeout = PREPARING_TIMEOUT / MILLISECOND;
            words >> keys >> timeout;
            return Measured(AnswerFor(command), timeout * MILLISECOND, [&] { return PressKeys(keys); });
        }
        if (command == "key-opens") {
            std::string keys;
            words >> keys;
            return KeyOpeningWindow(keys);
        }
        if (command == "click" || command == "measure-click" || command == "timeline-click") {
            int x = 0, y = 0;
            words >> x >> y;
            return Measured(AnswerFor(command), PREPARING_TIMEOUT, [&] { return Click(x, y); });
        }
        if (command == "pointer") {
            int x = 0, y = 0;
            words >> x >> y;
            MovePointer(x, y);
            xcb_flush(connection);
            WaitForDamage(Now(), PREPARING_TIMEOUT);
            return "ok";
        }
        if (command == "white-from") {
            int x = 0;
            words >> x;
            return std::to_string(FirstWhiteRow(x));
        }
        if (command == "focus") {
            Focus();
            return "ok";
        }
        return "error unknown command " + command;
    }

private:
    struct Damage {
        Clock first = 0;
        Clock last = 0;
        std::vector<std::pair<Clock, xcb_rectangle_t>> parts;  // every damage, with its time
    };

    // What an input's command answers: "ok" once the window is quiet, or the times of the first
    // and the last damage, or every damage.
    enum class Answer { Quiet, Times, Timeline };

    static Answer AnswerFor(const std::string& command) {
        if (command.starts_with("measure-")) {
            return Answer::Times;
        }
        return command.starts_with("timeline-") ? Answer::Timeline : Answer::Quiet;
    }

    [[noreturn]] static void Fail(const std::string& why) {
        std::cerr << "damage_probe: " << why << "\n";
        std::exit(1);
    }

    template <typename Send>
    std::string Measured(Answer answer, Clock preparingTimeout, Send send) {
        if (window == XCB_NONE) {
            return "error no window";
        }
        const std::optional<std::string> error = send();
        if (error) {
            return *error;
        }
        const Clock sent = Now();
        xcb_flush(connection);
        const Damage damage =
            WaitForDamage(sent, answer == Answer::Quiet ? preparingTimeout : MEASURED_TIMEOUT);
        if (answer == Answer::Quiet) {
            return "ok";
        }
        if (damage.first == 0) {
            return "none";
        }
        if (answer == Answer::Timeline) {
            std::string timeline;
            for (const auto& [at, area] : damage.parts) {
                char part[80];
                std::snprintf(part, sizeof part, "%s%.3f %d,%d %dx%d", timeline.empty() ? "" : "; ",
                              double(at - sent) / MILLISECOND, area.x, area.y, area.width, area.height);
                timeline += part;
            }
            return timeline;
        }
        char times[64];
        std::snprintf(times, sizeof times, "%.3f %.3f", double(damage.first - sent) / MILLISECOND,
                      double(damage.last - sent) / MILLISECOND);
        return times;
    }

    // Waits for the window's first damage after the input, then until it has been quiet for the
    // quiet period; gives up when nothing at all is drawn.
    Damage WaitForDamage(Clock sent, Clock timeout) {
        Damage damage;
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                Note(Own(event).get(), damage);
            }
            const Clock deadline = damage.first == 0 ? sent + timeout : damage.last + quiet;
            const Clock now = Now();
            if (now >= deadline) {
                return damage;
            }
            pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&descriptor, 1, static_cast<int>((deadline - now + MILLISECOND - 1) / MILLISECOND));
            if (xcb_connection_has_error(connection)) {
                Fail("the display closed");
            }
        }
    }

    void Note(const xcb_generic_event_t* event, Damage& damage) {
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            ++windowsMapped;
            return;
        }
        if ((event->response_type & 0x7f) != damageEvent) {
            return;
        }
        const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
        if (notify->drawable != window) {
            return;
        }
        const Clock now = Now();
        if (damage.first == 0) {
            damage.first = now;
        }
        damage.last = now;
        damage.parts.emplace_back(now, notify->area);
    }

    // Qt also makes unmapped helper windows, so the main window is the largest mapped one.
    std::string Attach(int pid, int width, int height) {
        const Clock deadline = Now() + 30000 * MILLISECOND;
        while (window == XCB_NONE && Now() < deadline) {
            window = FindWindowOf(pid);
            if (window == XCB_NONE) {
                timespec pause{0, 50 * MILLISECOND};
                nanosleep(&pause, nullptr);
            }
        }
        if (window == XCB_NONE) {
            return "error no window of process " + std::to_string(pid);
        }
        const std::uint32_t geometry[] = {0, 0, static_cast<std::uint32_t>(width),
                                          static_cast<std::uint32_t>(height)};
        xcb_configure_window(
            connection, window,
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
            geometry);
        const xcb_damage_damage_t damage = xcb_generate_id(connection);
        xcb_damage_create(connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        Focus();
        WaitForDamage(Now(), OPENING_TIMEOUT);
        return "ok " + std::to_string(window);
    }

    std::string KeyOpeningWindow(const std::string& keys) {
        if (const std::optional<std::string> error = PressKeys(keys)) {
            return *error;
        }
        const int before = windowsMapped;
        const Clock deadline = Now() + OPENING_TIMEOUT;
        xcb_flush(connection);
        while (windowsMapped == before && Now() < deadline) {
            Own(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                Damage ignored;
                Note(Own(event).get(), ignored);
            }
            timespec pause{0, 2 * MILLISECOND};
            nanosleep(&pause, nullptr);
        }
        if (windowsMapped == before) {
            return "error no window opened";
        }
        WaitForDamage(Now(), PREPARING_TIMEOUT);
        return "ok";
    }

    xcb_window_t FindWindowOf(int pid) {
        const xcb_atom_t pidAtom = Atom("_NET_WM_PID");
        auto tree = Own(xcb_query_tree_reply(connection, xcb_query_tree(connection, screen->root), nullptr));
        if (!tree) {
            return XCB_NONE;
        }
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        xcb_window_t best = XCB_NONE;
        int bestArea = 0;
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t child = children[i];
            auto attributes = Own(xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, child), nullptr));
            auto property = Own(xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, child, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                nullptr));
            auto geometry =
                Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, child), nullptr));
            if (!attributes || !property || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
                xcb_get_property_value_length(property.get()) != 4) {
                continue;
            }
            const auto owner = *static_cast<const std::uint32_t*>(xcb_get_property_value(property.get()));
            const int area = geometry->width * geometry->height;
            if (owner == static_cast<std::uint32_t>(pid) && area > bestArea) {
                best = child;
                bestArea = area;
            }
        }
        return best;
    }

    xcb_atom_t Atom(const char* name) {
        auto reply = Own(xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::string(name).size()), name),
            nullptr));
        return reply ? reply->atom : XCB_NONE;
    }

    void Focus() {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
        xcb_flush(connection);
    }

    void ReadKeyboardMapping() {
        const xcb_setup_t* setup = xcb_get_setup(connection);
        firstKeycode = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto mapping = Own(xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, firstKeycode, static_cast<std::uint8_t>(count)),
            nullptr));
        if (!mapping) {
            Fail("cannot read the keyboard mapping");
        }
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int perKeycode = mapping->keysyms_per_keycode;
        for (int code = 0; code < count; ++code) {
            // Only the unshifted symbol: the benchmark types lower-case letters and named keys.
            const xcb_keysym_t symbol = symbols[code * perKeycode];
            if (symbol != 0 && !keycodes.contains(symbol)) {
                keycodes[symbol] = static_cast<xcb_keycode_t>(firstKeycode + code);
            }
        }
    }

    std::optional<xcb_keycode_t> KeycodeOf(const std::string& name) const {
        xcb_keysym_t symbol = 0;
        if (const auto named = KEYSYMS.find(name); named != KEYSYMS.end()) {
            symbol = named->second;
        } else if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
            symbol = static_cast<xcb_keysym_t>(name[0]);
        }
        const auto code = keycodes.find(symbol);
        return code == keycodes.end() ? std::nullopt : std::optional(code->second);
    }

    // KEYS is modifiers and one key joined by '+', as in "ctrl+e".
    std::optional<std::string> PressKeys(const std::string& keys) {
        std::vector<xcb_keycode_t> codes;
        std::istringstream parts(keys);
        for (std::string part; std::getline(parts, part, '+');) {
            const std::optional<xcb_keycode_t> code = KeycodeOf(part);
            if (!code) {
                return "error unknown key " + part;
            }
            codes.push_back(*code);
        }
        for (const xcb_keycode_t code : codes) {
            xcb_test_fake_input(connection, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
            xcb_test_fake_input(connection, XCB_KEY_RELEASE, *code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        return std::nullopt;
    }

    void MovePointer(int x, int y) {
        xcb_test_fake_input(connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen->root,
                            static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0);
    }

    std::optional<std::string> Click(int x, int y) {
        MovePointer(x, y);
        xcb_test_fake_input(connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        return std::nullopt;
    }

    int FirstWhiteRow(int x) {
        auto geometry =
            Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
        if (!geometry) {
            return -1;
        }
        auto image = Own(xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(x), 0, 1,
                          geometry->height, 0xffffffff),
            nullptr));
        if (!image || image->depth < 24) {
            return -1;
        }
        // A 24-bit window holds its pixels as 32-bit words, one per row for a one-pixel column.
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
        const int rows = xcb_get_image_data_length(image.get()) / 4;
        for (int y = 0; y < rows; ++y) {
            if ((pixels[y] & 0xffffff) == 0xffffff) {
                return y;
            }
        }
        return -1;
    }

    xcb_connection_t* connection = nullptr;
    xcb_screen_t* screen = nullptr;
    std::uint8_t damageEvent = 0;
    xcb_keycode_t firstKeycode = 0;
    std::map<xcb_keysym_t, xcb_keycode_t> keycodes;
    xcb_window_t window = XCB_NONE;
    int windowsMapped = 0;
    Clock quiet;
};

}  // namespace

int main(int argc, char** argv) {
    const Clock quiet = (argc > 1 ? std::atoi(argv[1]) : 50) * MILLISECOND;
    Probe probe(quiet);
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << probe.Run(line) << std::endl;
    }
    return 0;
}
