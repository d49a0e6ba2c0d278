// SPDX-License-Identifier: MIT

// The list view's cells are drawn from kept text layouts; they must come out pixel for pixel as
// the style draws an item view's cell, whatever the style, the text, its width and direction, the
// cell's state and the screen's scale, the first time and from what was kept for a cell elsewhere.

#include "platform/qt/list_view_delegate.h"

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QStandardItemModel>
#include <QStyleFactory>

#include "platform/qt/list_view_widget.h"
#include "tests/qt/image_difference.h"
#include "tests/support/runtime_folder.h"

namespace {

using platform::qt::ListViewDelegate;
using platform::qt::ListViewWidget;
using quillax_test::ImageDifference;

// Gives the tests access to the protected initViewItemOption, so that a cell's options start from
// the view's own font, palette and style, as they do when the view paints.
class OptionView : public ListViewWidget {
public:
    OptionView() : ListViewWidget(nullptr, nullptr) {}
    QStyleOptionViewItem Option() {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return option;
    }
};

struct CellCase {
    const char* name;
    QString text;
    int width;
    // Replaces the whole state that the view filled in, so a case names every flag it wants.
    QStyle::State state;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    int height = 0;  // 0: the font's height and room for the frame
};

// The base that most cases add flags to. The case without the focus leaves out State_Active, and
// the disabled one has neither flag.
constexpr QStyle::State PLAIN = QStyle::State_Enabled | QStyle::State_Active;

const QString LONGEST_NAME = QStringLiteral("Whipped Cream with Apple Slices and Honey Pie");

// One delegate paints all of these in turn, so a case can meet what an earlier one left. "Dough"
// at 200 pixels comes up both with and without State_Active: the same text and width must still
// give two different pictures.
const CellCase CASES[] = {
    {"a name", QStringLiteral("Apple Pie with Cream"), 200, PLAIN},
    {"a number", QStringLiteral("1024"), 70, PLAIN},
    {"an empty cell", QString(), 70, PLAIN},
    {"selected", QStringLiteral("Dough"), 200, PLAIN | QStyle::State_Selected},
    {"selected without the focus", QStringLiteral("Dough"), 200,
     QStyle::State_Enabled | QStyle::State_Selected},
    {"the focused cell", QStringLiteral("Bread"), 200,
     PLAIN | QStyle::State_HasFocus | QStyle::State_Selected},
    {"disabled", QStringLiteral("Butter"), 200, QStyle::State_None},
    {"under the mouse", QStringLiteral("Honey"), 200, PLAIN | QStyle::State_MouseOver},
    {"cut at the right end", LONGEST_NAME, 200, PLAIN},
    {"cut in a narrow column", LONGEST_NAME, 40, PLAIN | QStyle::State_Selected},
    {"narrower than the ellipsis", QStringLiteral("Flour"), 9, PLAIN},
    {"no room at all", QStringLiteral("True"), 2, PLAIN},
    {"lower than its text", QStringLiteral("Grapes"), 200, PLAIN, Qt::LeftToRight, 6},
    {"right to left", QStringLiteral("Apple Pie with Cream"), 200, PLAIN, Qt::RightToLeft},
    {"right to left, cut", LONGEST_NAME, 120, PLAIN, Qt::RightToLeft},
    {"right to left, selected", QStringLiteral("Dough"), 200, PLAIN | QStyle::State_Selected,
     Qt::RightToLeft},
    {"right to left, focused", QStringLiteral("Bread"), 200,
     PLAIN | QStyle::State_HasFocus | QStyle::State_Selected, Qt::RightToLeft},
};

// The parameter is the screen's scale. The fixture holds the view that supplies the options and a
// model of one cell, whose text the tests replace.
class ListViewDelegateTest : public testing::TestWithParam<qreal> {
protected:
    // The cell is painted with room around it, where nothing of it may show, wherever the cell is.
    QImage Painted(const QAbstractItemDelegate& delegate, const QStyleOptionViewItem& option) {
        // The room is added on both sides: a cell of 200x24 gives 224x36, and at a scale of 2 the
        // image has 448x72 pixels.
        QImage image((option.rect.size() + 2 * AROUND) * GetParam(), QImage::Format_ARGB32_Premultiplied);
        // With the ratio set, the painter keeps working in logical pixels, and the same option
        // serves every scale.
        image.setDevicePixelRatio(GetParam());
        image.fill(Qt::white);
        QPainter painter(&image);
        // Brings the cell's corner to (12, 6) wherever its rectangle is. For a cell at (37, 19)
        // the shift is (-25, -13), so pictures of one cell at two places can be compared directly.
        painter.translate(AROUND.width() - option.rect.x(), AROUND.height() - option.rect.y());
        // No clip is set, so whatever a delegate draws outside the cell lands in the room around
        // it and shows as a difference.
        delegate.paint(&painter, option, model.index(0, 0));
        return image;
    }

    static constexpr QSize AROUND{12, 6};

    OptionView view;
    QStandardItemModel model{1, 1};
};

TEST_P(ListViewDelegateTest, CellsLookAsTheStyleDrawsThemFromTheStartAndFromWhatWasKept) {
    view.setModel(&model);
    QStyledItemDelegate styled;
    // Lives through all styles, fonts and cases, so a layout kept under one of them must not be
    // used wrongly under the next.
    ListViewDelegate kept(&view);
    for (const QString& styleName : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        // The factory returns null for a style it does not know.
        ASSERT_NE(style, nullptr) << styleName.toStdString();
        view.setStyle(style.get());
        // A view that selects whole rows shows every cell's decoration as selected, whatever the
        // style says; the Windows style does not, and then fits a cell's text rectangle to its text.
        for (const bool rowsSelected : {false, true}) {
            for (const QFont& font : {QApplication::font(), QFont(QStringLiteral("DejaVu Serif"), 13)}) {
                view.setFont(font);
                for (const CellCase& cell : CASES) {
                    SCOPED_TRACE(styleName.toStdString() + (rowsSelected ? ", rows selected, " : ", ") +
                                 font.family().toStdString() + ": " + cell.name);
                    model.setData(model.index(0, 0), cell.text);
                    // Asked for after the style and the font are set on the view, since the option
                    // takes both from there.
                    QStyleOptionViewItem option = view.Option();
                    // Only ever switches the flag on: with rowsSelected false the style's own
                    // answer stands.
                    option.showDecorationSelected |= rowsSelected;
                    option.rect = QRect(0, 0, cell.width,
                                        cell.height > 0 ? cell.height : QFontMetrics(font).height() + 4);
                    option.state = cell.state;
                    option.direction = cell.direction;
                    // One reference serves both checks below, because Painted takes the cell's
                    // position out of the picture.
                    const QImage expected = Painted(styled, option);
                    EXPECT_EQ(ImageDifference(Painted(kept, option), expected), "") << "the first time";
                    // Only the position changes. Text, font, width and state stay, so the second
                    // painting can draw on what the first one kept, and must not depend on where
                    // that was.
                    option.rect.moveTo(37, 19);
                    EXPECT_EQ(ImageDifference(Painted(kept, option), expected), "") << "from what was kept";
                }
            }
        }
        // The view does not own its style, so it has to let go of it before the pointer destroys
        // it at the end of the round.
        view.setStyle(nullptr);
    }
}

TEST_P(ListViewDelegateTest, ANewTextOrWidthIsLaidOutAgain) {
    view.setModel(&model);
    QStyledItemDelegate styled;
    ListViewDelegate kept(&view);
    QStyleOptionViewItem option = view.Option();
    option.state = PLAIN;
    for (const int width : {200, 120, 60}) {
        for (const QString& text : {QStringLiteral("Milk"), QStringLiteral("Butter Milk 8"), LONGEST_NAME}) {
            SCOPED_TRACE(text.toStdString() + " in " + std::to_string(width));
            // The index stays the same throughout, so a layout kept for the cell rather than for
            // its text and width would show the previous text here.
            model.setData(model.index(0, 0), text);
            option.rect = QRect(0, 0, width, 20);
            EXPECT_EQ(ImageDifference(Painted(kept, option), Painted(styled, option)), "");
        }
    }
    // Three widths times three texts, each pair laid out once.
    EXPECT_EQ(kept.LayoutsKept(), 9u);
    // Resizing the columns drops everything kept, whatever its width.
    kept.ColumnsResized();
    EXPECT_EQ(kept.LayoutsKept(), 0u);
}

TEST(ListViewTextLayoutsTest, TheNumberKeptIsBoundedAndAnotherFontStartsAfresh) {
    platform::qt::ListViewTextLayouts layouts;
    const QFont font = QApplication::font();
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    // Every text is a different number, so each call adds a layout until the limit is exactly
    // reached.
    for (size_t row = 0; row < platform::qt::ListViewTextLayouts::MAX_KEPT; ++row) {
        layouts.Find(QString::number(row), font, option, 70);
    }
    EXPECT_EQ(layouts.Kept(), platform::qt::ListViewTextLayouts::MAX_KEPT);
    layouts.Find(QStringLiteral("one more"), font, option, 70);
    // Going past the limit empties the store and keeps just the new layout, rather than dropping a
    // single old one.
    EXPECT_EQ(layouts.Kept(), 1u);
    layouts.Find(QStringLiteral("one more"), QFont(QStringLiteral("DejaVu Serif"), 13), option, 70);
    // The other font has emptied the store first; otherwise the count would be 2.
    EXPECT_EQ(layouts.Kept(), 1u);
    // Back to the first font with the same text and width: the glyphs must be in the font asked
    // for, not in the one last kept.
    EXPECT_EQ(layouts.Find(QStringLiteral("one more"), font, option, 70).glyphs.front().rawFont(),
              QRawFont::fromFont(font));
}

INSTANTIATE_TEST_SUITE_P(Scales, ListViewDelegateTest, testing::Values(1.0, 2.0),
                         [](const testing::TestParamInfo<qreal>& scale) {
                             // Test names may hold only letters, digits and underscores, so 2.0
                             // becomes "Scale2" and not "2.000000".
                             return "Scale" + std::to_string(static_cast<int>(scale.param));
                         });

}  // namespace

int main(int argc, char** argv) {
    // Must be set before the QApplication is made, which picks its platform then. Offscreen, the
    // tests need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The build runs this program to list its tests, outside of the test runner's folders.
    const quillax_test::TemporaryRuntimeFolder runtimeFolder;
    // Widgets and fonts need the application, so it is made before any test runs, and it is
    // destroyed before the runtime folder.
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
