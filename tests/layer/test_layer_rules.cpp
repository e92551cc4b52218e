// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the program relies on from the window layer, checked through the
// layer's own interface, so that every backend passes the same suite: how
// options report a click, how shapes and text fall on pixels, and how
// pictures are copied; texts by number are in test_layer_texts.cpp.

#include "layer/suite.h"

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/control_group.h"
#include "platform/exception.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/placement.h"
#include "platform/radio_button.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr TColor PenColor = clRed;

// Whether any pixel of the square of the given half size around (x, y) has the colour.
bool ColorNear(const TCanvas& canvas, int x, int y, TColor color, int reach = 1) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (canvas.Pixel(x + dx, y + dy) == color)
                return true;
    return false;
}

std::string Hex(TColor color) {
    char text[16];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(color));
    return text;
}

// A see-through picture to draw on, with a red 1-pixel pen.
struct Drawing {
    explicit Drawing(int width = 80, int height = 130) {
        picture.SetSize(width, height);
        canvas = picture.Canvas();
        canvas->Pen.Color = PenColor;
        canvas->Pen.Width = 1;
    }
    TBitmap picture;
    TCanvas* canvas = nullptr;
};

// The options of a window form one group, whichever of its control groups
// they are in; checking one is a click once, unchecking none.
TEST_CASE("the options of a window form one group") {
    TForm form(nullptr);
    std::array<TRadioButton*, 3> options{};
    std::array<int, 3> clicks{};
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i] = new TRadioButton(&form);
        options[i]->SetBounds(8, 8 + 20 * static_cast<int>(i), 120, 17);
        options[i]->OnClick = [&clicks, i](TObject*) { ++clicks[i]; };
    }
    new TControlGroup(&form, {options[0], options[1]});
    const auto checkedCount = [&options] {
        int count = 0;
        for (const TRadioButton* option : options)
            count += option->Checked();
        return count;
    };

    options[0]->SetChecked(true);
    CHECK(clicks[0] == 1 && options[0]->Checked());
    // Checking the checked option again is no click.
    options[0]->SetChecked(true);
    CHECK(clicks[0] == 1);
    // Checking another unchecks the first and clicks only the new one.
    options[1]->SetChecked(true);
    CHECK(clicks[1] == 1 && clicks[0] == 1);
    CHECK(!options[0]->Checked() && options[1]->Checked() && checkedCount() == 1);
    // So does one outside the control group.
    options[2]->SetChecked(true);
    CHECK_SAYS(!options[1]->Checked() && checkedCount() == 1,
               "an option outside the control group left one inside it checked");
    options[0]->SetChecked(true);
    CHECK_SAYS(!options[2]->Checked() && checkedCount() == 1,
               "an option inside a control group left one outside it checked");
    CHECK(clicks[2] == 1 && clicks[0] == 2);
    // Unchecking is no click, and leaves the group with none checked.
    options[0]->SetChecked(false);
    CHECK(clicks[0] == 2 && checkedCount() == 0);
    options[2]->SetChecked(false);
    CHECK(clicks[2] == 1 && checkedCount() == 0);
}

// A label fits its text from the box it was given, in whatever order the box,
// the text, the wrapping and the auto-size come.
TEST_CASE("a label fits whatever the order of its settings") {
    TForm form(nullptr);
    const String text = "Слова, которых хватит на несколько строк в узкой рамке.";
    const auto place = [&form, &text](bool wordWrap, bool boxFirst) {
        auto* label = new TLabel(&form);
        label->SetWordWrap(wordWrap);
        if (boxFirst)
            label->SetBounds(8, 8, 120, 20);
        label->SetCaption(text);
        if (!boxFirst)
            label->SetBounds(8, 8, 120, 20);
        return label->Bounds();
    };
    for (bool wordWrap : {false, true}) {
        const TRect first = place(wordWrap, true);
        const TRect last = place(wordWrap, false);
        const std::string what = wordWrap ? "wrapped" : "one line";
        CHECK_SAYS(first.Left == last.Left && first.Top == last.Top && first.Right == last.Right &&
                       first.Bottom == last.Bottom,
                   what + ": the order of box and text changed the fit");
        CHECK_SAYS(first.Left == 8 && first.Top == 8, what + ": the label left its place");
        if (wordWrap)
            CHECK_SAYS(first.Width() == 120 && first.Height() > 20,
                       "wrapped: not the given width and the height of several lines");
        else
            CHECK_SAYS(first.Width() > 120, "one line: not as wide as its text");
    }
    // Wrapping switched on after a one-line fit goes back to the given width.
    auto* label = new TLabel(&form);
    label->SetBounds(8, 8, 120, 20);
    label->SetCaption(text);
    label->SetWordWrap(true);
    CHECK_SAYS(label->Bounds().Width() == 120, "wrapping after the fit kept the one-line width");
}

// A right-justified label that does not wrap takes its text's width and keeps
// its right edge where it was given, as its text changes; a wrapping one keeps
// its width and takes its text's height.
TEST_CASE("a label keeps its edge as its text changes") {
    TForm form(nullptr);
    auto* right = new TLabel(&form);
    right->SetAlignment(taRightJustify);
    right->SetBounds(8, 200, 272, 26);
    right->SetCaption("Осталось вопросов:29");
    const TRect longer = right->Bounds();
    right->SetCaption("9");
    const TRect shorter = right->Bounds();
    CHECK_SAYS(longer.Right == 280 && shorter.Right == 280,
               "the right edge moved to " + std::to_string(longer.Right) + " and " +
                   std::to_string(shorter.Right));
    CHECK_SAYS(shorter.Width() < longer.Width() && shorter.Width() > 0,
               "the label did not take its shorter text's width");

    auto* wrapped = new TLabel(&form);
    wrapped->SetWordWrap(true);
    wrapped->SetBounds(8, 8, 120, 65);
    wrapped->SetCaption("Слово");
    const TRect oneLine = wrapped->Bounds();
    wrapped->SetCaption("Слова, которых хватит на несколько строк в узкой рамке.");
    const TRect lines = wrapped->Bounds();
    CHECK_SAYS(oneLine.Width() == 120 && lines.Width() == 120,
               "a wrapping label changed its width");
    CHECK_SAYS(oneLine.Height() > 0 && lines.Height() >= 3 * oneLine.Height(),
               "several lines are " + std::to_string(lines.Height()) + " pixels high, one line " +
                   std::to_string(oneLine.Height()));
}

TEST_CASE("an ellipse's box excludes its right and bottom edges") {
    Drawing drawing;
    TCanvas& canvas = *drawing.canvas;
    canvas.Brush.Color = clWhite;
    // The box 10..20 covers columns and rows 10 to 19.
    canvas.Ellipse(10, 10, 20, 20);
    CHECK_SAYS(canvas.Pixel(10, 14) == PenColor, "left outline: " + Hex(canvas.Pixel(10, 14)));
    CHECK_SAYS(canvas.Pixel(19, 14) == PenColor, "right outline: " + Hex(canvas.Pixel(19, 14)));
    CHECK_SAYS(canvas.Pixel(14, 19) == PenColor, "bottom outline: " + Hex(canvas.Pixel(14, 19)));
    CHECK_SAYS(canvas.Pixel(20, 14) != PenColor, "drawn past the right edge");
    CHECK_SAYS(canvas.Pixel(14, 20) != PenColor, "drawn past the bottom edge");
    CHECK_SAYS(canvas.Pixel(14, 14) == clWhite, "fill: " + Hex(canvas.Pixel(14, 14)));
}

// An outline drawn again as a whole arc of the same box falls on the same
// pixels, so a disc redrawn that way keeps a ring one pixel wide. The arc may
// leave out the one pixel where it starts and ends, as a line leaves out its
// last pixel.
TEST_CASE("an ellipse and a whole arc of one box share their outline") {
    Drawing drawing;
    TCanvas& canvas = *drawing.canvas;
    constexpr int Left = 7, Top = 9, Right = 30, Bottom = 32;
    canvas.Brush.Color = clWhite;
    canvas.Ellipse(Left, Top, Right, Bottom);
    std::vector<bool> ellipse;
    for (int y = Top - 1; y <= Bottom; ++y)
        for (int x = Left - 1; x <= Right; ++x)
            ellipse.push_back(canvas.Pixel(x, y) == PenColor);
    canvas.Pen.Color = clYellow;
    canvas.Arc(Left, Top, Right, Bottom, 0, 0, 0, 0);
    int arcOnly = 0;
    int ellipseOnly = 0;
    std::size_t i = 0;
    for (int y = Top - 1; y <= Bottom; ++y)
        for (int x = Left - 1; x <= Right; ++x) {
            const bool arc = canvas.Pixel(x, y) == clYellow;
            const bool outline = ellipse[i++];
            if (arc && !outline && ++arcOnly <= 3)
                CHECK_SAYS(false, "the arc drew beside the outline at " + std::to_string(x) + "," +
                                      std::to_string(y));
            ellipseOnly += outline && !arc;
        }
    CHECK_SAYS(ellipseOnly <= 1,
               "the arc left out " + std::to_string(ellipseOnly) + " pixels of the outline");
}

TEST_CASE("an arc runs counter-clockwise between its rays") {
    Drawing drawing;
    TCanvas& canvas = *drawing.canvas;
    // From the ray to the right to the ray upwards: the upper-right quarter.
    canvas.Arc(0, 0, 41, 41, 40, 20, 20, 0);
    CHECK_SAYS(ColorNear(canvas, 34, 6, PenColor), "no arc in the upper right");
    CHECK_SAYS(!ColorNear(canvas, 6, 6, PenColor), "arc in the upper left");
    CHECK_SAYS(!ColorNear(canvas, 6, 34, PenColor), "arc in the lower left");
    CHECK_SAYS(!ColorNear(canvas, 34, 34, PenColor), "arc in the lower right");
}

TEST_CASE("an arc with coincident rays is the whole ellipse") {
    Drawing drawing;
    TCanvas& canvas = *drawing.canvas;
    canvas.Arc(0, 50, 41, 91, 0, 0, 0, 0);
    for (const auto& [x, y] : {std::pair{34, 56}, {6, 56}, {6, 84}, {34, 84}})
        CHECK_SAYS(ColorNear(canvas, x, y, PenColor),
                   "no outline near " + std::to_string(x) + "," + std::to_string(y));
    CHECK_SAYS(!ColorNear(canvas, 20, 70, PenColor, 5), "the inside is drawn on");
}

TEST_CASE("a text cell is filled with the brush") {
    Drawing drawing;
    TCanvas& canvas = *drawing.canvas;
    canvas.Brush.Color = clYellow;
    canvas.Font.Color = clBlack;
    const String blanks = "   ";
    const int width = canvas.TextWidth(blanks);
    const int height = canvas.TextHeight(blanks);
    CHECK(width > 0 && height > 0);
    canvas.TextOut(5, 100, blanks);
    CHECK_SAYS(canvas.Pixel(5, 100) == clYellow, "cell corner: " + Hex(canvas.Pixel(5, 100)));
    CHECK_SAYS(canvas.Pixel(5 + width - 1, 100 + height - 1) == clYellow, "far cell corner");
    CHECK_SAYS(canvas.Pixel(5 + width, 100) != clYellow, "the cell is too wide");
    CHECK_SAYS(canvas.Pixel(5, 100 + height) != clYellow, "the cell is too high");
}

TEST_CASE("a colour-keyed copy replaces the key by the brush") {
    TBitmap figure;
    figure.LoadFromResourceName("ASSURED");
    const int width = figure.Width();
    const int height = figure.Height();
    CHECK(width == 35 && height == 120);
    Drawing drawing(width + 5, height + 5);
    TCanvas& canvas = *drawing.canvas;
    // The same picture again and again, as each paint copies it: each copy
    // takes the key and brush of its own call, whatever came before.
    struct Copy {
        TColor Key;
        TColor Brush;
        TColor Kept;
    };
    const Copy copies[] = {
        {clWhite, clGreen, clBlack},
        {clWhite, clRed, clBlack},
        {clBlack, clRed, clWhite},
        {clWhite, clGreen, clBlack},
    };
    for (const Copy& copy : copies) {
        canvas.Brush.Color = copy.Brush;
        canvas.BrushCopy({0, 0, width, height}, figure, {0, 0, width, height}, copy.Key);
        int brush = 0;
        int kept = 0;
        int other = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const TColor pixel = canvas.Pixel(x, y);
                ++(pixel == copy.Brush ? brush : pixel == copy.Kept ? kept : other);
            }
        const String which = "key " + Hex(copy.Key) + ", brush " + Hex(copy.Brush) + ": ";
        CHECK_SAYS(other == 0,
                   which + std::to_string(other) + " pixels are neither the brush nor the drawing");
        CHECK_SAYS(brush > 0 && kept > 0, which + "the brush or the drawing is missing");
        CHECK_SAYS(canvas.Pixel(width, 0) != copy.Brush, which + "copied past the destination");
    }
}

// The error box says, in the program's language, which picture is missing
// and that the program goes on.
TEST_CASE("a missing picture is an error") {
    TBitmap picture;
    String message;
    try {
        picture.LoadFromResourceName("NO SUCH PICTURE");
    } catch (const Exception& error) {
        message = error.Message();
    }
    CHECK(picture.Empty());
    CHECK_SAYS(message == "Картинка «NO SUCH PICTURE» не встроена в программу. Программа "
                          "продолжает работу.",
               "the error box would say \"" + message + "\"");
}

TEST_CASE("a window centred on the desktop keeps its top-left on the work area") {
    struct Case {
        TRect workArea;
        int frameWidth;
        int frameHeight;
        TPoint place;
    };
    const Case cases[] = {
        {{0, 0, 1024, 768}, 313, 258, {355, 255}},
        // A panel along the bottom, then one along the top.
        {{0, 0, 1024, 742}, 315, 260, {354, 241}},
        {{0, 26, 1024, 768}, 313, 258, {355, 268}},
        // Wide enough but too low: centred across, the title bar at the top.
        {{0, 0, 320, 214}, 315, 260, {2, 0}},
        // Too small both ways, also where the work area does not start at 0.
        {{0, 0, 200, 150}, 313, 258, {0, 0}},
        {{100, 30, 300, 180}, 313, 258, {100, 30}},
    };
    for (const Case& c : cases) {
        const TPoint place = DesktopCentredPlace(c.workArea, c.frameWidth, c.frameHeight);
        CHECK_SAYS(place.X == c.place.X && place.Y == c.place.Y,
                   "a " + std::to_string(c.frameWidth) + "x" + std::to_string(c.frameHeight) +
                       " window on the work area from " + std::to_string(c.workArea.Left) + "," +
                       std::to_string(c.workArea.Top) + " stands at " + std::to_string(place.X) +
                       "," + std::to_string(place.Y));
    }
}

// Wide arcs: the band's rules. Arcs of one box that meet on a ray share it,
// with no pixel between them left out, and a run of arcs ends on its outer
// rays, not a pixel past them.
constexpr int RingCentre = 10;
constexpr int RingRadius = 100;
constexpr TColor RingColours[] = {clRed, clYellow, clGreen};

bool IsRingColour(TColor pixel) {
    return pixel == clRed || pixel == clYellow || pixel == clGreen;
}

// The point of the ring's middle circle at the angle, counter-clockwise on
// the screen from straight down, as the product places the band's ends.
TPoint RingPoint(double angle) {
    return {static_cast<int>(RingCentre + RingRadius * std::sin(angle)),
            static_cast<int>(RingCentre + RingRadius * std::cos(angle))};
}

// A quarter ring from straight below the centre to straight right of it, in
// three colours, made of two-pixel arcs on circles one pixel apart.
void DrawRing(TCanvas& canvas) {
    constexpr double Quarter = 1.5707963267948966;
    const TPoint ends[] = {RingPoint(0), RingPoint(Quarter * 0.3), RingPoint(Quarter * 0.7),
                           RingPoint(Quarter)};
    canvas.Pen.Width = 2;
    for (int radius = RingRadius - 5; radius <= RingRadius + 5; ++radius)
        for (std::size_t i = 0; i < std::size(RingColours); ++i) {
            canvas.Pen.Color = RingColours[i];
            canvas.Arc(RingCentre - radius, RingCentre - radius, RingCentre + radius,
                       RingCentre + radius, ends[i].X, ends[i].Y, ends[i + 1].X, ends[i + 1].Y);
        }
    canvas.Pen.Width = 1;
}

TEST_CASE("wide arcs that meet on a ray share it without a gap") {
    Drawing drawing(120, 120);
    TCanvas& canvas = *drawing.canvas;
    DrawRing(canvas);
    // Inside the ring, away from its edges, every pixel is one of its colours.
    int holes = 0;
    for (int y = RingCentre; y < 120; ++y)
        for (int x = RingCentre; x < 120; ++x) {
            const double distance = std::hypot(x + 0.5 - RingCentre, y + 0.5 - RingCentre);
            if (distance < RingRadius - 3 || distance > RingRadius + 3 || x < RingCentre + 3 ||
                y < RingCentre + 3)
                continue;
            if (!IsRingColour(canvas.Pixel(x, y)) && ++holes <= 3)
                CHECK_SAYS(false, "a pixel of the ring left out at " + std::to_string(x) + "," +
                                      std::to_string(y) + ": " + Hex(canvas.Pixel(x, y)));
        }
    CHECK_SAYS(holes == 0, std::to_string(holes) + " pixels of the ring left out at its seams");
}

// A quarter ring made as the band is: 24 copies of one circle moved along
// the diagonal, each between the same two points, so that most copies' rays
// do not run along the centre's column and row.
constexpr int MovedRingRadius = 200;

void DrawMovedRing(TCanvas& canvas) {
    const TPoint start{RingCentre, RingCentre + MovedRingRadius};
    const TPoint end{RingCentre + MovedRingRadius, RingCentre};
    canvas.Pen.Width = 2;
    canvas.Pen.Color = RingColours[0];
    for (int shift = -11; shift <= 12; ++shift)
        canvas.Arc(RingCentre - MovedRingRadius + shift, RingCentre - MovedRingRadius + shift,
                   RingCentre + MovedRingRadius + shift, RingCentre + MovedRingRadius + shift,
                   start.X, start.Y, end.X, end.Y);
    canvas.Pen.Width = 1;
}

TEST_CASE("wide arcs end on their rays") {
    const auto check = [](const char* ring, int radius, void (*draw)(TCanvas&)) {
        const int size = RingCentre + radius + 20;
        Drawing drawing(size, size);
        TCanvas& canvas = *drawing.canvas;
        draw(canvas);
        // The ray of the start runs down the centre's column; that of the end
        // along its row. Nothing is drawn in the column left of the one or the
        // row above the other, and both are drawn on.
        int pastStart = 0;
        int pastEnd = 0;
        int onStart = 0;
        int onEnd = 0;
        for (int i = RingCentre + radius - 20; i < size; ++i) {
            pastStart += IsRingColour(canvas.Pixel(RingCentre - 1, i));
            pastEnd += IsRingColour(canvas.Pixel(i, RingCentre - 1));
            onStart += IsRingColour(canvas.Pixel(RingCentre, i));
            onEnd += IsRingColour(canvas.Pixel(i, RingCentre));
        }
        const std::string name = ring;
        CHECK_SAYS(pastStart == 0,
                   name + ": " + std::to_string(pastStart) + " pixels left of the start's ray");
        CHECK_SAYS(pastEnd == 0,
                   name + ": " + std::to_string(pastEnd) + " pixels above the end's ray");
        CHECK_SAYS(onStart >= 10 && onEnd >= 10, name + ": the ring reaches its rays in only " +
                                                     std::to_string(onStart) + " rows and " +
                                                     std::to_string(onEnd) + " columns");
    };
    check("circles of one centre", RingRadius, DrawRing);
    check("one circle moved along the diagonal", MovedRingRadius, DrawMovedRing);
}

// A window's drawing surface reads back what its paint handler has drawn.
TEST_CASE("a window's drawing surface reads back its pixels") {
    TForm form(nullptr);
    form.SetClientSize(120, 80);
    TColor inside = clBlack;
    TColor outline = clBlack;
    TColor beside = clBlack;
    form.OnPaint = [&](TObject*) {
        TCanvas& canvas = *form.Canvas();
        canvas.Pen.Color = PenColor;
        canvas.Brush.Color = clYellow;
        canvas.Ellipse(10, 10, 41, 41);
        inside = canvas.Pixel(25, 25);
        outline = canvas.Pixel(10, 25);
        beside = canvas.Pixel(60, 25);
    };
    form.Show();
    Application->ProcessMessages();
    form.Repaint();
    CHECK_SAYS(inside == clYellow, "inside the ellipse: " + Hex(inside));
    CHECK_SAYS(outline == PenColor, "its outline: " + Hex(outline));
    CHECK_SAYS(beside != clYellow && beside != PenColor, "beside it: " + Hex(beside));
}

} // namespace

int main(int argc, char** argv) {
    if (!Application->Initialize())
        return 1;
    return RunSuite(argc, argv);
}
