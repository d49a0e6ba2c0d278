// SPDX-License-Identifier: MIT

// Menu bars built from the core's menus, with their item states.

#include "platform/qt/menu_bar.h"

#include <algorithm>
#include <tuple>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "platform/driver.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/key_router.h"
#include "platform/qt/mnemonics.h"

namespace platform::qt {
namespace {

// The same items in the same places, whatever their states.
bool SameItem(const view::MenuItem& a, const view::MenuItem& b) {
    return std::tie(a.label, a.hint, a.command, a.separator) ==
           std::tie(b.label, b.hint, b.command, b.separator);
}

bool SameItems(const std::vector<view::MenuPopup>& a, const std::vector<view::MenuPopup>& b) {
    return std::ranges::equal(a, b, [](const view::MenuPopup& left, const view::MenuPopup& right) {
        return left.label == right.label && std::ranges::equal(left.items, right.items, SameItem);
    });
}

// The hint as the key it names, when Qt shows that key with the same text; empty otherwise.
QKeySequence HintedKey(const view::MenuItem& item) {
    const QString hint = FromAnsi(item.hint);
    const QKeySequence key = QKeySequence::fromString(hint, QKeySequence::PortableText);
    if (key.count() != 1 || key.toString(QKeySequence::NativeText) != hint) {
        return {};
    }
    return key;
}

// A screen reader reads the item's shortcut apart from its name when Qt knows it as the action's
// key, and the menu shows that key in its shortcut column; a hint that names no key stays in the
// text after a tab, which Qt shows in the same column. Qt never acts on the key itself: the key
// router claims every key of the program's windows first, and while a menu is open the keys are
// the menu's, so the keys stay with the program's accelerator table.
void ShowLabelAndHint(QAction& action, const view::MenuItem& item) {
    const QKeySequence key = HintedKey(item);
    if (!key.isEmpty()) {
        action.setText(FromAnsi(item.label));
        action.setShortcut(key);
    } else if (!item.hint.empty()) {
        action.setText(FromAnsi(item.label) + QLatin1Char('\t') + FromAnsi(item.hint));
    } else {
        action.setText(FromAnsi(item.label));
    }
}

// Qt's styles differ in whether the bar may be walked by keys; the program's bar always may, and
// while it has the keyboard its highlighted menu is drawn as an open one is, so the user sees it.
class KeyNavigationStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() &&
            (item->state & State_Selected)) {
            QStyleOptionMenuItem highlighted(*item);
            highlighted.state |= State_Sunken;
            QProxyStyle::drawControl(element, &highlighted, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

MenuBarWidget::MenuBarWidget() {
    auto* style = new KeyNavigationStyle;
    style->setParent(this);
    setStyle(style);
    KeyRouter::KeepNativeKeys(this);
}

// The first menu is highlighted as the pointer resting on it would highlight it, which opens
// nothing; the arrows and Enter then act on the highlighted menu as in Qt's own keyboard mode.
void MenuBarWidget::EnterKeyboardMode() {
    const QList<QAction*> menus = actions();
    if (!isVisible() || menus.isEmpty() || hasFocus()) {
        return;
    }
    returnFocus = QApplication::focusWidget();
    setFocus(Qt::MenuBarFocusReason);
    const QPointF first = QRectF(actionGeometry(menus.constFirst())).center();
    QMouseEvent rest(QEvent::MouseMove, first, mapToGlobal(first), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    mouseMoveEvent(&rest);
}

void MenuBarWidget::keyPressEvent(QKeyEvent* event) {
    altAlone = event->key() == Qt::Key_Alt;
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F10) {
        LeaveKeyboardMode();
        return;
    }
    QMenuBar::keyPressEvent(event);
}

void MenuBarWidget::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt && altAlone) {
        altAlone = false;
        LeaveKeyboardMode();
        return;
    }
    QMenuBar::keyReleaseEvent(event);
}

void MenuBarWidget::LeaveKeyboardMode() {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QMenuBar::keyPressEvent(&escape);
    if (returnFocus) {
        returnFocus->setFocus(Qt::MenuBarFocusReason);
    }
    returnFocus = nullptr;
}

void MenuBar::Update() {
    const std::vector<view::MenuPopup> popups = view::MenuBar(window);
    if (!SameItems(popups, shown)) {
        Rebuild(popups);
    }
    SetStates(popups);
    shown = popups;
}

void MenuBar::Rebuild(const std::vector<view::MenuPopup>& popups) {
    bar->clear();
    for (const view::MenuPopup& popup : popups) {
        QMenu* menu = bar->addMenu(FromAnsi(popup.label));
        for (const view::MenuItem& item : popup.items) {
            if (item.separator) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString());
            ShowLabelAndHint(*action, item);
            QObject::connect(action, &QAction::triggered, action, [owner = window, command = item.command] {
                input::ChooseMenuItem(owner, command);
            });
        }
    }
}

void MenuBar::SetStates(const std::vector<view::MenuPopup>& popups) {
    const QList<QAction*> menus = bar->actions();
    for (qsizetype popup = 0; popup < menus.size() && popup < static_cast<qsizetype>(popups.size());
         ++popup) {
        QMenu* menu = menus[popup]->menu();
        if (!menu) {
            continue;
        }
        const QList<QAction*> actions = menu->actions();
        const auto& items = popups[static_cast<size_t>(popup)].items;
        for (qsizetype item = 0; item < actions.size() && item < static_cast<qsizetype>(items.size());
             ++item) {
            actions[item]->setEnabled(!items[static_cast<size_t>(item)].grayed);
        }
    }
}

bool MenuBar::OpenPopup(char mnemonic) {
    const QList<QAction*> menus = bar->actions();
    const QChar wanted = QChar(QLatin1Char(mnemonic)).toLower();
    for (QAction* action : menus) {
        if (MnemonicOf(action->text()) == wanted) {
            bar->setActiveAction(action);
            return true;
        }
    }
    return false;
}

}  // namespace platform::qt
