/*
 * Drives the interface with pushed touches and checks the clicks, scrolls, rectangles and line
 * breaks that follow. Touches are only queued up by a push, so the tests let frames pass before
 * they count events. Expected rectangles are on a screen of 1920 by 1080 with y upwards. The text
 * helpers set letters at size 30 in boxes measured in ems, so their widths read as numbers of
 * full-width letters.
 */
#include "engine/ui/Controls.h"
#include "engine/ui/FreeFrame.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"
#include "support/Matchers.h"

namespace {

using Phase = ui::Screen::Phase;

class InterfaceTest : public EngineTest {
protected:
    static void Touch(Phase phase, int finger, Vec2 point) {
        ui::Screen::Get().Push(phase, {finger, point});
    }

    // The button is 100 by 100 from the parent's bottom left, so one at {0, 0} has its middle at
    // {50, 50}.
    ui::Button& AddButton(ui::Node& parent, Vec2 corner, const char* name = "") {
        return parent.Put<ui::Button>(name, ui::At(ui::Anchor::BottomLeft, corner, Vec2(100)),
                                      ui::PanelStyle());
    }

    void Tap(Vec2 point) {
        Touch(Phase::Down, 0, point);
        Touch(Phase::Up, 0, point);
        Tick(2);
    }

    ui::Canvas& _canvas = Scene().Add<ui::Canvas>(0);
};

// The first letter of each line, when the text is set in a box of that many ems.
std::u32string LineStarts(const std::string& text, float ems) {
    std::u32string starts;
    for (const size_t start :
         LayOutText(text, {ems * 30, 1000}, {.Size = 30, .MinSize = 30}).LineStarts) {
        // Line starts count letters, not bytes, so the text is decoded before it is indexed: "깊은"
        // is two letters but six bytes.
        starts += DecodeUtf8(text)[start];
    }
    return starts;
}

// The letters of each line, blanks left out, when the text is set in a box of that many ems.
std::vector<size_t> LineLengths(const std::string& text, float ems) {
    const std::u32string letters = DecodeUtf8(text);
    std::vector<size_t> starts =
        LayOutText(text, {ems * 30, 1000}, {.Size = 30, .MinSize = 30}).LineStarts;
    // The end of the text closes the last line, so that each line runs from its own start to the
    // next entry.
    starts.push_back(letters.size());
    std::vector<size_t> lengths;
    for (size_t line = 0; line + 1 < starts.size(); ++line) {
        const auto from = letters.begin() + static_cast<std::ptrdiff_t>(starts[line]);
        const auto to = letters.begin() + static_cast<std::ptrdiff_t>(starts[line + 1]);
        // Anything up to the space in code order is left out, which covers line breaks too.
        lengths.push_back(std::count_if(from, to, [](char32_t letter) { return letter > ' '; }));
    }
    return lengths;
}

}  // namespace

TEST_F(InterfaceTest, EachFingerStaysWithWhatItLandedOn) {
    auto& pad = _canvas.Put<ui::TouchArea>("", ui::Fill());
    Heard drags(pad.OnDrag);
    Heard clicks(AddButton(_canvas, {0, 0}).OnClick);
    // Finger 1 lands on the pad and finger 2 on the button. Finger 1 then moves over the button
    // and lifts there, which has to count as a drag of the pad and not as a click.
    Touch(Phase::Down, 1, {500, 500});
    Touch(Phase::Down, 2, {50, 50});
    Touch(Phase::Move, 1, {60, 60});
    Touch(Phase::Up, 1, {60, 60});
    Tick(3);
    EXPECT_EQ(std::pair(drags.Times, clicks.Times), std::pair(1, 0));
    Touch(Phase::Up, 2, {55, 50});
    Tick();
    EXPECT_EQ(clicks.Times, 1);

    // The other way round: a finger that leaves the button before it lifts neither clicks it nor
    // drags the pad.
    Touch(Phase::Down, 2, {50, 50});
    Touch(Phase::Move, 2, {400, 50});
    Touch(Phase::Up, 2, {400, 50});
    Tick(3);
    EXPECT_EQ(std::pair(drags.Times, clicks.Times), std::pair(1, 1));
}

TEST_F(InterfaceTest, WhatIsHiddenDisabledOrCoveredIsNotClicked) {
    auto& group = _canvas.Put<ui::Group>("", ui::Fill());
    ui::Button& button = AddButton(group, {0, 0});
    Heard clicks(button.OnClick);
    auto& above = Scene().Add<ui::Canvas>(1);
    // A button that cannot be pressed still covers what lies below it, so the first tap reaches
    // neither.
    AddButton(above, {0, 0}).SetInteractable(false);
    Tap({50, 50});
    // From here the upper canvas lets touches through, so only the group's zero alpha stops the
    // next tap.
    above.SetTakesInput(false);
    group.SetAlpha(0);
    Tap({50, 50});
    group.SetAlpha(1);
    Touch(Phase::Down, 0, {50, 50});
    Tick();
    // Switched off between the press and the release, so the release must not complete a click.
    button.SetActive(false);
    Touch(Phase::Up, 0, {50, 50});
    Tick();
    EXPECT_EQ(clicks.Times, 0);
    button.SetActive(true);
    Tap({50, 50});
    EXPECT_EQ(clicks.Times, 1);
}

TEST_F(InterfaceTest, TheFreeFrameKeepsClearOfEveryControlInSight) {
    // A pad over the whole screen shows nothing to aim at; a stick shows its face.
    _canvas.Put<ui::TouchArea>("", ui::Fill());
    auto& stick = _canvas.Put<ui::TouchArea>("", ui::Span({0, 0}, {0.4f, 0.5f}));
    stick.Face = stick.Put("", ui::At(ui::Anchor::BottomLeft, {50, 50}, Vec2(200)));
    // A button carries its label below it.
    AddButton(_canvas, {1770, 50}).Put("", ui::Centered({100, 40}, {0, -70}));
    AddButton(_canvas, {900, 950});
    AddButton(_canvas, {900, 500}).SetShown(false);
    const std::vector<ui::Rect> controls = ui::ControlAreas(_canvas);
    EXPECT_EQ(controls.size(), 3u);
    // Each control takes off the side that costs the frame the least: the stick and the button
    // in the corners their sides, the one at the top the top.
    EXPECT_EQ(ui::FreeFrame({Vec2(0), {1920, 1080}}, controls, 10),
              (ui::Rect{{260, 0}, {1760, 940}}));
}

TEST_F(InterfaceTest, WhatKeepsClearMovesOffAClaimOverItAndShrinksOnlyWhenItMust) {
    using namespace ui::Anchor;
    auto& strip = Scene().Add<ui::Canvas>(5).Put("", ui::At(Bottom, {}, {500, 90}));
    strip.ClaimArea();
    // Beneath the strip: one card that fits above it, one too tall to, one clear of it, and a pad
    // that spans the screen.
    auto& low = _canvas.Put("", ui::At(Bottom, {0, 40}, {800, 600}));
    auto& pad = _canvas.Put("", ui::Fill());
    auto& tall = _canvas.Put("", ui::Centered({400, 1080}));
    auto& aside = _canvas.Put("", ui::At(BottomLeft, {}, {300, 300}));
    // Over it, nothing gives way.
    auto& over = Scene().Add<ui::Canvas>(9).Put("", ui::At(Bottom, {}, {800, 600}));
    auto& button = AddButton(low, {0, 0});
    Heard clicks(button.OnClick);
    for (ui::Node* node : {&low, &tall, &aside, &over, &pad}) {
        node->KeepsClear = true;
    }
    // The strip spans x 710 to 1210 up to y = 90, and the card keeps 12 above that. It has room
    // for its full height, so it moves up from 40 to 102 without shrinking.
    EXPECT_EQ(low.ScreenRect(), (ui::Rect{{560, 102}, {1360, 702}}));
    // Only 978 of its 1080 are free, so this card shrinks as a whole and keeps its proportions and
    // centre line. The pad, which fills its parent, just loses height.
    const ui::Rect shrunk = tall.ScreenRect();
    EXPECT_NEAR(shrunk.Min.y, 102, 0.01f);
    EXPECT_NEAR(shrunk.Max.y, 1080, 0.01f);
    EXPECT_NEAR(shrunk.Size().x / shrunk.Size().y, 400.0f / 1080, 0.001f);
    EXPECT_NEAR(shrunk.Center().x, 960, 0.01f);
    EXPECT_EQ(aside.ScreenRect(), (ui::Rect{{0, 0}, {300, 300}}));
    EXPECT_EQ(over.ScreenRect(), (ui::Rect{{560, 0}, {1360, 600}}));
    EXPECT_EQ(pad.ScreenRect(), (ui::Rect{{0, 102}, {1920, 1080}}));
    // Fingers find it where it is drawn.
    Tap({610, 152});
    // The button sits in the card's corner at {560, 102}, so the tap hits its middle. Where the
    // card stood before, the button would end at y = 140 and the tap would miss.
    EXPECT_EQ(clicks.Times, 1);
    // An inactive strip claims nothing, and the card is back at 40 without a Tick.
    strip.SetActive(false);
    EXPECT_EQ(low.ScreenRect(), (ui::Rect{{560, 40}, {1360, 640}}));
}

TEST_F(InterfaceTest, DraggingAButtonInAListScrollsItAsFarAsItsEnd) {
    auto& list = _canvas.Put<ui::ScrollView>("", ui::At(ui::Anchor::BottomLeft, {}, {250, 100}),
                                             ui::Stack::Flow::Row);
    auto& row =
        list.Content().Put<ui::Stack>("", ui::Fill(), ui::Stack::Flow::Row, 10, ui::Anchor::Left);
    for (int i = 0; i < 5; ++i) {
        AddButton(row, {}, "Cell");
    }
    Heard clicks(static_cast<ui::Button*>(ui::FindWidget("Cell#1")->Source)->OnClick);
    // The finger lands on the second cell, which spans x 110 to 210, and its 80 of travel have to
    // make this a drag rather than a click.
    Touch(Phase::Down, 0, {200, 50});
    Touch(Phase::Move, 0, {120, 50});
    Touch(Phase::Up, 0, {120, 50});
    Wait(2);
    EXPECT_EQ(clicks.Times, 0);
    // Five cells of 100 with gaps of 10 make 540 in a view of 250, so the furthest scroll is 290
    // and puts the last cell's edge at 250. The drag covers only 80; the list runs on during the
    // Wait.
    EXPECT_FLOAT_EQ(row.ShownChildren().back()->ScreenRect().Max.x, 250);
    // At that scroll the third cell, from 220 to 320, is still partly in sight beside the last
    // two.
    EXPECT_EQ(ui::VisibleWidgets().size(), 3u);
    // Fewer cells than it was scrolled for: what is left comes back into sight.
    for (int i = 0; i < 3; ++i) {
        row.ShownChildren().back()->Destroy();
    }
    Tick(2);
    EXPECT_EQ(ui::VisibleWidgets().size(), 2u);
}

TEST_F(InterfaceTest, AListShowsItsBarOnlyWhenItGoesOnAndItsThumbFollowsTheScroll) {
    // Notes where the thumb of a bar is drawn, on the screen.
    class ThumbFinder final : public ui::Painter {
    public:
        void Box(const ui::RoundedBox& box) override {
            // The thumb is told from the track by its colour, so the bar below has to use the same
            // red.
            if (box.Top == Thumb) {
                const Mat3& toScreen = Current().ToScreen;
                Thumbs.push_back({Vec2(toScreen * Vec3(box.Area.Min, 1)),
                                  Vec2(toScreen * Vec3(box.Area.Max, 1))});
            }
        }
        void Text(const TextLayout&, const TextStyle&) override {}
        void Picture(const ui::Sprite&, const ui::Rect&, Color) override {}

        Color Thumb = Color::Hex(0xFF0000);
        std::vector<ui::Rect> Thumbs;
    };
    const auto thumbOf = [&](const ui::Node& list) {
        ui::Screen::Get().Arranged();
        ThumbFinder painter;
        painter.PaintTree(list);
        return painter.Thumbs;
    };
    const ui::ScrollBarStyle bar{.Track = Colors::Black, .Thumb = Color::Hex(0xFF0000)};
    for (const int cells : {1, 2, 4}) {
        SCOPED_TRACE(cells);
        auto& list = _canvas.Put<ui::ScrollView>("", ui::At(ui::Anchor::BottomLeft, {}, {100, 200}),
                                                 ui::Stack::Flow::Column, bar);
        auto& column = list.Content().Put<ui::Stack>("", ui::Fill(), ui::Stack::Flow::Column, 0,
                                                     ui::Anchor::Top);
        for (int i = 0; i < cells; ++i) {
            AddButton(column, {});
        }
        Tick();
        const std::vector<ui::Rect> before = thumbOf(list);
        if (cells * 100 <= 200) {
            EXPECT_THAT(before, testing::IsEmpty());
        } else {
            // Half of it is in sight, from the top: the thumb fills the top half of its track.
            ASSERT_EQ(before.size(), 1u);
            // The bar keeps 6 from the list's edges, so its track runs from y = 6 to 194. Half of
            // those 188 is the 94 expected.
            EXPECT_NEAR(before[0].Max.y, 194, 0.01f);
            EXPECT_NEAR(before[0].Size().y, 94, 0.01f);
            EXPECT_NEAR(before[0].Max.x, 94, 0.01f);
            // There are 200 to scroll and a drag covers 180, so it takes a second one to be sure
            // of the end.
            for (int drag = 0; drag < 2; ++drag) {
                Touch(Phase::Down, 0, {50, 10});
                Touch(Phase::Move, 0, {50, 190});
                Touch(Phase::Up, 0, {50, 190});
                Wait(2);
            }
            const std::vector<ui::Rect> after = thumbOf(list);
            ASSERT_EQ(after.size(), 1u);
            EXPECT_NEAR(after[0].Min.y, 6, 0.01f);
        }
        list.Destroy();
        Tick();
    }
}

TEST_F(InterfaceTest, TextWrapsThenShrinksThenOverflows) {
    // A box 45 high has room for one line only, so the text shrinks instead of wrapping. In a
    // width of 120 it does not fit even at the smallest size, 26.
    const auto layOut = [](Vec2 box) {
        return LayOutText("dig a deep hole", box, {.Size = 40, .MinSize = 26});
    };
    EXPECT_EQ(layOut({200, 100}).LineStarts.size(), 2u);
    EXPECT_EQ(layOut({200, 100}).Size, 40);
    EXPECT_LT(layOut({250, 45}).Size, 40);
    EXPECT_FALSE(layOut({250, 45}).Overflows);
    EXPECT_TRUE(layOut({120, 45}).Overflows);
}

TEST_F(InterfaceTest, TextShrinksALittleBeforeItWrapsAndThenWrapsEvenly) {
    const std::string text = "dig a deep hole";
    const TextStyle style{.Size = 40, .MinSize = 26};
    // The narrowest box that takes the text on one line at its full size.
    float width = 1000;
    // The width is found by trial, one unit at a time, so the test does not depend on the measures
    // of the font.
    while (LayOutText(text, {width - 1, 100}, style).Size == 40 &&
           LayOutText(text, {width - 1, 100}, style).LineStarts.size() == 1) {
        --width;
    }
    const TextLayout shrunk = LayOutText(text, {width * 0.95f, 100}, style);
    EXPECT_EQ(shrunk.LineStarts.size(), 1u);
    // 5% less width takes letters 5% smaller: 40 x 0.95 = 38.
    EXPECT_NEAR(shrunk.Size, 38, 0.2f);
    // One line would now need 40 x 0.88 = 35.2. That is more shrinking than is accepted while a
    // second line has room, so the text wraps at full size.
    const TextLayout wrapped = LayOutText(text, {width * 0.88f, 100}, style);
    EXPECT_EQ(wrapped.LineStarts.size(), 2u);
    EXPECT_EQ(wrapped.Size, 40);

    // Greedy filling would leave one word, or one letter, alone below the rest.
    for (const auto& [words, ems, lengths] :
         {std::tuple{"aaa bbb ccc ddd eee fff ggg hhh", 13.5f, std::vector<size_t>{12, 12}},
          {"挖一个很深的洞找到宝藏", 10.5f, {6, 5}},
          {"挖一个很深的洞找到宝藏和金\n很深的洞找到", 6.5f, {6, 5, 2, 6}}}) {
        SCOPED_TRACE(words);
        // In the last text the 13 letters before the line break go 6, 5, 2, where greedy filling
        // would give 6, 6, 1. The break itself stays, and the 6 letters after it keep their own
        // line.
        EXPECT_EQ(LineLengths(words, ems), lengths);
    }
}

TEST_F(InterfaceTest, TextsThatShareASizeTakeTheSizeAtWhichEachFits) {
    const TextStyle style{.Size = 40, .MinSize = 20};
    auto& shortText = _canvas.Put<ui::Text>("", ui::Centered({200, 50}), style, "Yes");
    auto& longText = _canvas.Put<ui::Text>("", ui::Centered({200, 50}), style, "Certainly not");
    auto& alone = _canvas.Put<ui::Text>("", ui::Centered({200, 50}), style, "Yes");
    ui::Text::ShareSize({&shortText, &longText});
    EXPECT_LT(longText.LetterSize(), 40);
    EXPECT_EQ(shortText.LetterSize(), longText.LetterSize());
    // The same word outside the group keeps 40, which shows that only sharing made the other one
    // smaller.
    EXPECT_EQ(alone.LetterSize(), 40);
    // A hidden text no longer counts, so the short one gets its full size back. A shorter wording
    // in the long one does the same below.
    longText.SetShown(false);
    EXPECT_EQ(shortText.LetterSize(), 40);
    longText.SetShown(true);
    longText.SetText("No");
    EXPECT_EQ(shortText.LetterSize(), 40);
}

TEST_F(InterfaceTest, LinesBreakAsEachScriptWantsThemTo) {
    // Korean breaks at the spaces, so each line starts with the first letter of a word.
    EXPECT_EQ(LineStarts("깊은 구멍을 파세요", 4.5f), U"깊구파");
    // Small kana and the long-vowel mark may not begin a line at any width tried, from 2.1 to 7.1
    // ems.
    for (float ems = 2.1f; ems < 8; ++ems) {
        EXPECT_EQ(LineStarts("もっとスーパーなシャベルをゲット", ems).find_first_of(U"っーャッ"),
                  std::u32string::npos);
    }
    // Nor inside a katakana word, though it may break at the dot between two.
    for (float ems = 5.5f; ems < 12; ++ems) {
        SCOPED_TRACE(ems);
        for (const char32_t start : LineStarts("ゴールドのシャベルとフリー・スティック", ems)) {
            // The allowed starts are the first letters of the katakana words, the hiragana between
            // them, and ス after the dot.
            EXPECT_NE(std::u32string(U"ゴのシとフス").find(start), std::u32string::npos);
        }
    }
    EXPECT_EQ(LineStarts("one\ntwo", 50), U"ot");
    // A gain keeps its sign with its amount, however narrow the box.
    for (float ems = 2; ems < 6; ++ems) {
        EXPECT_EQ(LineStarts("無料！ +$400", ems).find(U'$'), std::u32string::npos) << ems;
    }
    // Samples of several alphabets and scripts, with a last one from Unicode's private use area,
    // to which the standard assigns no character.
    for (const char32_t letter : std::u32string(U"ßЖğș深あ한\uf04c")) {
        EXPECT_TRUE(Fonts::Get().HasGlyph(letter));
    }
}
