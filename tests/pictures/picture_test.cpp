// The gauge pictures the build draws and the panel windows the host draws from them, measured
// from the pixels of the PNG files.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/draw.h"
#include "host/host.h"
#include "host/script.h"
#include "tests/host/probe.h"
#include "tests/pictures/picture_module.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A PNG's pixels as 0xAARRGGBB.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    // A point outside the picture reads as 0, transparent black, so callers may sample past an
    // edge without checking first.
    uint32_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return pixels[static_cast<size_t>(y) * width + x];
    }
    uint32_t rgb(int x, int y) const { return at(x, y) & 0x00FFFFFF; }
};

// Returns false and leaves the output untouched when the file cannot be read. Cairo reports
// failure through the status of a surface object, not a null pointer, so the surface is destroyed
// on both paths. Pixels of the ARGB32 format keep cairo's premultiplied colours.
bool load_png(const std::string& path, Image* out) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        // Cairo requires a flush before the pixel memory is read directly.
        cairo_surface_flush(s);
        out->width = cairo_image_surface_get_width(s);
        out->height = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        out->pixels.resize(static_cast<size_t>(out->width) * out->height);
        const cairo_format_t f = cairo_image_surface_get_format(s);
        for (int y = 0; y < out->height; ++y) {
            // The stride is in bytes and may exceed four times the width, so each row is located
            // from the byte pointer. An RGB24 surface leaves its top byte undefined; it is forced
            // to opaque below so that whole pixels can be compared.
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < out->width; ++x)
                out->pixels[static_cast<size_t>(y) * out->width + x] =
                    f == CAIRO_FORMAT_RGB24 ? (row[x] | 0xFF000000u) : row[x];
        }
    }
    cairo_surface_destroy(s);
    return ok;
}

// Mean brightness of a rectangle from 0 to 255, with green weighted most. Points outside the
// picture count as black, and w and h must not be zero. A 1 x 1 rectangle gives the brightness of
// one pixel.
double luminance(const Image& img, int x0, int y0, int w, int h) {
    double sum = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const uint32_t p = img.at(x, y);
            sum += 0.3 * ((p >> 16) & 0xFF) + 0.59 * ((p >> 8) & 0xFF) + 0.11 * (p & 0xFF);
        }
    return sum / (w * h);
}

// The direction of the bright needle on a circle of `radius` around the pivot, degrees clockwise
// from up.
double needle_direction(const Image& img, double radius) {
    // Sums the unit vectors of the bright samples instead of averaging their angles, so a needle
    // straddling straight up works: samples at 359 and 1 degrees give 0, where a plain average
    // would give 180.
    double sx = 0, sy = 0;
    // 3600 steps sample the circle every tenth of a degree.
    for (int k = 0; k < 3600; ++k) {
        const double a = k / 10.0 * kPi / 180.0;
        // Pixel centres: the needle turns about the centre of the pivot pixel.
        const int x = static_cast<int>(std::floor(pictest::kPivotX + 0.5 + radius * std::sin(a)));
        const int y = static_cast<int>(std::floor(pictest::kPivotY + 0.5 - radius * std::cos(a)));
        const uint32_t p = img.at(x, y);
        // All three channels must be bright: the needle's 0xF4F4F4 passes, while the face's
        // 0x101010 and the amber lamp's 0xFFC040, with blue at 64, do not.
        if (((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200) {
            sx += std::sin(a);
            sy += std::cos(a);
        }
    }
    // With no bright sample there is no direction; apart() turns the NAN into 999, so the
    // comparisons fail instead of passing by chance.
    if (sx == 0 && sy == 0) return NAN;
    // The sine sum goes first, which measures the angle clockwise from up. The result lies between
    // -180 and 180, so it is compared through apart().
    return std::atan2(sx, sy) * 180.0 / kPi;
}

// How far apart two directions are, degrees.
double apart(double a, double b) {
    // Takes the shorter way round: 350 and 10 differ by 340, and the smaller of 340 and 20 is 20.
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::isnan(d) ? 999 : std::min(d, 360.0 - d);
}

// Bitmap numbers named by a gauge's elements.
void bitmaps_of(const gauge::Element* e, int depth, std::set<uint32_t>* out) {
    // Stops a child list that leads back to itself from recursing without end. The fatal assertion
    // returns from this function, which is why the result goes through a pointer and the return
    // type is void.
    ASSERT_LT(depth, 64);
    // The kind tells which structure the common header belongs to, so each cast is made only under
    // its own kind. Kinds without a case add no bitmap, but their children are still visited
    // below.
    switch (e->kind) {
        case gauge::ElementKind::StaticImage:
            out->insert(reinterpret_cast<const gauge::StaticImageElement*>(e)->bitmap);
            break;
        case gauge::ElementKind::Icon: {
            const auto* ic = reinterpret_cast<const gauge::IconElement*>(e);
            // An icon names a run of consecutive bitmaps: first 10 with a count of 3 gives 10, 11
            // and 12.
            for (int i = 0; i < ic->image_count; ++i)
                out->insert(ic->first_bitmap + static_cast<uint32_t>(i));
            break;
        }
        case gauge::ElementKind::Needle:
            out->insert(reinterpret_cast<const gauge::NeedleElement*>(e)->bitmap);
            break;
        case gauge::ElementKind::MovingImage:
            out->insert(reinterpret_cast<const gauge::MovingImageElement*>(e)->bitmap);
            break;
        case gauge::ElementKind::Slider:
            out->insert(reinterpret_cast<const gauge::SliderElement*>(e)->bitmap);
            break;
        default:
            break;
    }
    if (e->next != nullptr)
        for (const gauge::Element* const* c = e->next; *c != nullptr; ++c) bitmaps_of(*c, depth + 1, out);
}

TEST(GaugePictures, EveryGaugeOfEveryModuleHasAPictureForEachBitmapItNames) {
    for (const char* name : {"jetpanel", "inscx", "ins"}) {
        SCOPED_TRACE(name);
        // Bitmap numbers are looked up per module, so the host is emptied and the modules are
        // taken one at a time.
        host::reset();
        const int m = host::load_module(name);
        ASSERT_GE(m, 0) << host::last_error();
        int gauges = 0;
        // The counter advances in the loop header, so a gauge skipped by the continue below is
        // still counted.
        for (gauge::GaugeHeader* const* g = host::linkage(m)->gauges; *g != nullptr; ++g, ++gauges) {
            if ((*g)->elements == nullptr) continue;  // a gauge that draws nothing
            // A set, so that a bitmap shared by several elements is loaded and reported once per
            // gauge.
            std::set<uint32_t> numbers;
            bitmaps_of((*g)->elements, 0, &numbers);
            for (uint32_t n : numbers) {
                Image img;
                EXPECT_TRUE(load_png(host::picture_path(name, n), &img))
                    << "gauge " << (*g)->name << " bitmap " << n << ": " << host::picture_path(name, n);
                EXPECT_GT(img.width, 0);
            }
            // The background is drawn at the gauge's size.
            const auto* bg = reinterpret_cast<const gauge::StaticImageElement*>((*g)->elements);
            Image img;
            // The kind is tested before bg->bitmap is read, because the cast above holds only for
            // a static image. A picture that fails to load is already reported by the loop above,
            // so it is passed over here.
            if ((*g)->elements->kind == gauge::ElementKind::StaticImage &&
                load_png(host::picture_path(name, bg->bitmap), &img)) {
                EXPECT_EQ(img.width, (*g)->width) << (*g)->name;
                EXPECT_EQ(img.height, (*g)->height) << (*g)->name;
            }
        }
        // Without this a module with an empty gauge list would pass with nothing checked.
        EXPECT_GT(gauges, 0);
    }
    host::reset();
}

TEST(GaugePictures, AnInvisibleGaugeIsOneTransparentPixel) {
    Image img;
    ASSERT_TRUE(load_png(host::picture_path("jetpanel", 9001), &img));
    EXPECT_EQ(img.width, 1);
    EXPECT_EQ(img.height, 1);
    EXPECT_EQ(img.at(0, 0) >> 24, 0u);
}

// A drag strip over the thrust levers: the gauge's size, and nothing drawn on it.
TEST(GaugePictures, AClearGaugeIsTransparentAllOver) {
    Image img;
    ASSERT_TRUE(load_png(host::picture_path("jetpanel", 8080), &img));
    EXPECT_EQ(img.width, 223);
    EXPECT_EQ(img.height, 368);
    // Cairo stores colour multiplied by alpha, so a fully transparent pixel has zero in its colour
    // bytes as well; the loop counts pixels that have any colour.
    int seen = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) seen += (img.at(x, y) & 0x00FFFFFFu) != 0 ? 1 : 0;
    EXPECT_EQ(seen, 0) << "pixels not black";
}

TEST(GaugePictures, AnOverlayIsThePanelsFaceAgainWithItsLetteringLit) {
    // The electrical meter panel: its face and its night-lighting overlay.
    Image face, overlay;
    ASSERT_TRUE(load_png(host::picture_path("jetpanel", 4700), &face));
    ASSERT_TRUE(load_png(host::picture_path("jetpanel", 4701), &overlay));
    // The loop below reads both pictures at the same coordinates, so a difference in size ends the
    // test first.
    ASSERT_EQ(overlay.width, face.width);
    ASSERT_EQ(overlay.height, face.height);
    // Picks out lit amber: 0xFFC040 has red 255, green 192 and blue 64 and passes, while a neutral
    // 0xF4F4F4 fails because its red does not exceed its blue by more than 30.
    const auto warm = [](uint32_t p) {
        const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        return r > 230 && g > 180 && r > b + 30;
    };
    int warm_face = 0, warm_overlay = 0, different = 0;
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x) {
            warm_face += warm(face.rgb(x, y)) ? 1 : 0;
            warm_overlay += warm(overlay.rgb(x, y)) ? 1 : 0;
            different += face.rgb(x, y) != overlay.rgb(x, y) ? 1 : 0;
        }
    // No warm pixel on the plain face means that those counted on the overlay come from the
    // lighting.
    EXPECT_EQ(warm_face, 0);
    EXPECT_GT(warm_overlay, 200) << "the lettering and scales lit";
    EXPECT_LT(different, face.width * face.height / 4) << "the same face, only the lettering differs";
}

TEST(GaugePictures, TheIndexListsEachPictureWithTheLegendOfItsDescription) {
    std::ifstream in(std::string(DECK_RESOURCE_DIR) + "/pictest/index.txt");
    std::stringstream text;
    text << in.rdbuf();
    // The fields are bitmap, width, height, kind, gauge and legend. The newline in the searched
    // text pins the end of the legend, so a longer one would not match. The strip's 200 is its 20
    // pixel window plus 180 of travel.
    EXPECT_NE(text.str().find("10 40 20 icon Dial FIRE\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("1 200 200 background Dial TEST DIAL\n"), std::string::npos) << text.str();
    // The strip: one window plus its travel.
    EXPECT_NE(text.str().find("20 16 200 strip Dial"), std::string::npos) << text.str();
}

// Every dial of every module (and of the test dial): its numerals' boxes overlap nowhere, each lies
// inside the picture with the numeral drawn in it, and the face's frame at the gauge's edge is
// whole, so no dial reaches past the gauge.
TEST(GaugePictures, DialNumeralsDoNotOverlapAndEveryDialLiesInsideItsGauge) {
    struct Numeral {
        std::string text;
        double x0, y0, x1, y1;
    };
    // States which modules must have dials, so that an empty numerals file fails for one that
    // should list some and is accepted for the others.
    const struct {
        const char* name;
        bool has_dials;
    } modules[] = {{"jetpanel", true}, {"inscx", false}, {"ins", false}, {"pictest", true}};
    for (const auto& [name, has_dials] : modules) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(DECK_RESOURCE_DIR) + "/" + name + "/numerals.txt");
        // The file must exist even for a module without dials; an unopened stream would otherwise
        // look like an empty list.
        ASSERT_TRUE(in);
        std::map<uint32_t, std::vector<Numeral>> dials;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            uint32_t bitmap = 0;
            Numeral n;
            ASSERT_TRUE(words >> bitmap >> n.text >> n.x0 >> n.y0 >> n.x1 >> n.y1) << line;
            // Numerals are grouped by bitmap because boxes can only collide within the same
            // picture.
            dials[bitmap].push_back(n);
        }
        for (const auto& [bitmap, numerals] : dials) {
            SCOPED_TRACE(bitmap);
            Image img;
            ASSERT_TRUE(load_png(host::picture_path(name, bitmap), &img));
            for (int x = 0; x < img.width; ++x) {
                // Fatal assertions on the frame, so that a broken edge is reported once and not
                // for each pixel along it.
                ASSERT_EQ(img.rgb(x, 0), 0x1C1F22u) << "the frame at the top edge, x " << x;
                ASSERT_EQ(img.rgb(x, img.height - 1), 0x1C1F22u) << "the frame at the bottom edge, x " << x;
            }
            for (int y = 0; y < img.height; ++y) {
                ASSERT_EQ(img.rgb(0, y), 0x1C1F22u) << "the frame at the left edge, y " << y;
                ASSERT_EQ(img.rgb(img.width - 1, y), 0x1C1F22u) << "the frame at the right edge, y " << y;
            }
            for (size_t i = 0; i < numerals.size(); ++i) {
                const Numeral& a = numerals[i];
                EXPECT_TRUE(a.x0 >= 0 && a.y0 >= 0 && a.x1 <= img.width && a.y1 <= img.height) << a.text;
                int bright = 0;
                // Widens the box to whole pixels: the low edge is cut down and the high edge
                // rounded up, so a box from 10.2 to 14.6 covers pixels 10 to 14.
                for (int y = static_cast<int>(a.y0); y < static_cast<int>(std::ceil(a.y1)); ++y)
                    for (int x = static_cast<int>(a.x0); x < static_cast<int>(std::ceil(a.x1)); ++x)
                        bright += std::max({(img.rgb(x, y) >> 16) & 0xFF, (img.rgb(x, y) >> 8) & 0xFF,
                                            img.rgb(x, y) & 0xFF}) > 200
                                      ? 1
                                      : 0;
                EXPECT_GT(bright, 0) << "numeral " << a.text << " is drawn in its box";
                // Starting after i compares each pair once and no numeral with itself.
                for (size_t k = i + 1; k < numerals.size(); ++k) {
                    const Numeral& b = numerals[k];
                    // Two boxes overlap when their ranges meet on both axes. The comparisons are
                    // strict, so boxes that merely share an edge, one ending at 20 and the next
                    // starting there, are accepted.
                    EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                        << a.text << " overlaps " << b.text;
                }
            }
        }
        EXPECT_EQ(!dials.empty(), has_dials);
    }
}

TEST(NeedleAngle, InterpolatesBetweenNeighbouringPointsAndClampsOutsideTheTable) {
    const gauge::NeedlePoint table[] = {{0, 100, 20}, {10, 180, 100}, {30, 100, 180}};
    gauge::NeedleElement n{
        {gauge::ElementKind::Needle, 0, 100, 100, nullptr, nullptr, 0}, 2, 3, 70, table, 3};
    // With the pivot at (100, 100) the points lie at 0, 90 and 180 degrees. Value 20 is halfway
    // from 10 to 30 and so gives 90 + 45 = 135; -5 and 99 stop at the end points, and NAN is
    // expected to give 0.
    const struct {
        double value, angle;
    } cases[] = {{0, 0}, {10, 90}, {30, 180}, {5, 45}, {20, 135}, {-5, 0}, {99, 180}, {NAN, 0}};
    for (const auto& c : cases) EXPECT_NEAR(host::needle_angle_deg(n, c.value), c.angle, 1e-9) << c.value;
    // Across straight up the needle takes the short way.
    const gauge::NeedlePoint across[] = {{0, 100 - 10, 20}, {1, 100 + 10, 20}};
    // The points lie about 7.1 degrees left and right of up, roughly 352.9 and 7.1. Interpolating
    // the raw numbers would put the middle at 180; the short way puts it at 0.
    n.table = across;
    n.table_size = 2;
    EXPECT_NEAR(host::needle_angle_deg(n, 0.5), 0, 1e-9);
    // Without a table the value itself is the angle in degrees.
    n.table = nullptr;
    n.table_size = 0;
    EXPECT_NEAR(host::needle_angle_deg(n, 37.5), 37.5, 1e-9);
}

// Loads the test module afresh with its dial alone in window 1. The tests steer it through
// control, and a fatal failure in SetUp keeps the test body from running with a null pointer.
class DialWindow : public ::testing::Test {
protected:
    void SetUp() override {
        host::reset();
        ASSERT_GE(host::load_module("pictest"), 0) << host::last_error();
        control = reinterpret_cast<PictestControlFn>(
            host::module_symbol(host::find_module("pictest"), "pictest_control"))();
        *control = pictest::Control{};
        // This is the first gauge placed after the reset, so the tests address its elements as
        // host::element(0, n).
        ASSERT_GE(host::place_gauge(1, "pictest!Dial"), 0) << host::last_error();
        host::open_window(1);
    }
    void TearDown() override { host::reset(); }

    // Runs one frame, so that values set in control reach the elements through their callbacks,
    // then draws to a PNG and reads it back. The file is named after the test, so a second call in
    // the same test overwrites the first picture.
    Image draw() {
        host::frame();
        const std::string path = std::string(PICTURE_TEST_OUT) + "/" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
        Image img;
        EXPECT_TRUE(host::draw_window(1, path)) << host::last_error();
        EXPECT_TRUE(load_png(path, &img));
        return img;
    }

    pictest::Control* control = nullptr;
};

TEST_F(DialWindow, ANeedleAtACalibrationValuePointsAtThatPoint) {
    const struct { double value, angle; } cases[] = {{0, 0}, {10, 90}, {30, 180}};
    for (const auto& c : cases) {
        control->needle = c.value;
        const Image img = draw();
        // Measured at two radii, so that a needle with the right slope but not passing through the
        // pivot fails at one of them.
        EXPECT_LT(apart(needle_direction(img, 30), c.angle), 1.0) << c.value;
        EXPECT_LT(apart(needle_direction(img, 50), c.angle), 1.0) << c.value;
    }
}

TEST_F(DialWindow, ANeedleBetweenTwoPointsPointsAtTheInterpolatedAngleAndClampsOutside) {
    // 25 lies three quarters of the way from 10 to 30, giving 90 + 0.75 * 90 = 157.5. The last two
    // values lie outside the table and stop at its ends.
    const struct { double value, angle; } cases[] = {{5, 45}, {20, 135}, {25, 157.5}, {-20, 0}, {500, 180}};
    for (const auto& c : cases) {
        control->needle = c.value;
        const Image img = draw();
        EXPECT_LT(apart(needle_direction(img, 30), c.angle), 1.0) << c.value;
        EXPECT_LT(apart(needle_direction(img, 50), c.angle), 1.0) << c.value;
    }
}

TEST_F(DialWindow, TheNeedlesBlackIsTransparent) {
    control->needle = 0;
    const Image img = draw();
    // At value 0 the needle points up, so the point 50 above the pivot lies on it.
    EXPECT_EQ(img.rgb(pictest::kPivotX, pictest::kPivotY - 50), 0xF4F4F4u);
    // Beside the needle, inside its bitmap, the dial face shows through.
    EXPECT_EQ(img.rgb(pictest::kPivotX + 3, pictest::kPivotY - 50), 0x101010u);
    EXPECT_EQ(img.rgb(pictest::kPivotX - 3, pictest::kPivotY - 50), 0x101010u);
}

TEST_F(DialWindow, AnIconAtMinusOneOrHiddenDrawsNothing) {
    Image background;
    ASSERT_TRUE(load_png(host::picture_path("pictest", pictest::kBackgroundBitmap), &background));
    for (bool hidden : {false, true}) {
        // In the hidden pass the lamp is asked for its bright image, so ignoring the flag would
        // change pixels. In the first pass the flags are 0, so the -1 alone must suppress the
        // drawing.
        control->lamp = hidden ? 2 : -1;
        // Element 2 is the lamp: the background counts as 0 and the needle as 1. The kind check
        // below catches a change in that order.
        gauge::Element* lamp = host::element(0, 2);
        ASSERT_EQ(lamp->kind, gauge::ElementKind::Icon);
        lamp->image_flags = hidden ? uint32_t{gauge::kImageHidden} : 0u;
        const Image img = draw();
        int differing = 0;
        for (int y = pictest::kLampY; y < pictest::kLampY + pictest::kLampH; ++y)
            for (int x = pictest::kLampX; x < pictest::kLampX + pictest::kLampW; ++x)
                differing += img.at(x, y) != background.at(x, y);
        EXPECT_EQ(differing, 0) << (hidden ? "hidden" : "-1");
    }
}

TEST_F(DialWindow, ALampsImagesAreDarkDimAndBright) {
    double lum[3];
    for (int i = 0; i < 3; ++i) {
        control->lamp = i;
        lum[i] = luminance(draw(), pictest::kLampX, pictest::kLampY, pictest::kLampW, pictest::kLampH);
    }
    // The margin of 20 levels demands three clearly distinct images, not mere rounding
    // differences.
    EXPECT_LT(lum[0] + 20, lum[1]);
    EXPECT_LT(lum[1] + 20, lum[2]);
    // Each image is the generator's own picture of that image.
    for (int i = 0; i < 3; ++i) {
        Image pic;
        ASSERT_TRUE(load_png(host::picture_path("pictest", pictest::kLampBitmap + i), &pic));
        EXPECT_EQ(pic.width, pictest::kLampW);
        EXPECT_EQ(pic.height, pictest::kLampH);
    }
}

TEST_F(DialWindow, TheStripIsShiftedWithinItsWindowAndClamped) {
    Image background;
    ASSERT_TRUE(load_png(host::picture_path("pictest", pictest::kBackgroundBitmap), &background));
    Image strip;
    ASSERT_TRUE(load_png(host::picture_path("pictest", pictest::kStripBitmap), &strip));
    // Offset is value times 20 pixels a digit: 4.5 gives 90, halfway between two digits. At 9 the
    // window shows rows 180 to 199, the last of the 200, so larger values must stay there.
    const struct {
        double value;
        int offset;
    } cases[] = {{0, 0}, {3, 60}, {4.5, 90}, {9, 180}, {20, 180}, {-1, 0}};
    for (const auto& c : cases) {
        control->strip = c.value;
        const Image img = draw();
        int differing = 0;
        for (int y = 0; y < pictest::kStripH; ++y)
            for (int x = 0; x < pictest::kStripW; ++x)
                differing += img.at(pictest::kStripX + x, pictest::kStripY + y) != strip.at(x, c.offset + y);
        EXPECT_EQ(differing, 0) << c.value;
        // Nothing of the strip outside its window.
        for (int x = 0; x < pictest::kStripW; ++x) {
            // The rows just above and just below the window must still be background, which shows
            // that the strip is clipped and not merely placed.
            EXPECT_EQ(img.at(pictest::kStripX + x, pictest::kStripY - 1),
                      background.at(pictest::kStripX + x, pictest::kStripY - 1));
            EXPECT_EQ(img.at(pictest::kStripX + x, pictest::kStripY + pictest::kStripH),
                      background.at(pictest::kStripX + x, pictest::kStripY + pictest::kStripH));
        }
    }
}

TEST_F(DialWindow, TheWindowMatchesItsExpectedPixelsAtProbePoints) {
    // Value 10 turns the needle to the right, which leaves the point above the pivot as bare dial.
    control->needle = 10;
    control->lamp = 2;
    const Image img = draw();
    ASSERT_EQ(img.width, pictest::kDialSize);
    ASSERT_EQ(img.height, pictest::kDialSize);
    EXPECT_EQ(img.rgb(5, 195), 0x3A3F44u);                                      // panel face
    EXPECT_EQ(img.rgb(pictest::kPivotX + 50, pictest::kPivotY), 0xF4F4F4u);     // needle at 90
    EXPECT_EQ(img.rgb(pictest::kPivotX, pictest::kPivotY - 50), 0x101010u);     // dial, no needle
    EXPECT_EQ(img.rgb(pictest::kLampX + 3, pictest::kLampY + 3), 0xFFC040u);    // lamp bright
    // The colour constant holds blue first: 0x00602010 is blue 60, green 20, red 10, which reads
    // as 0x102060 in the picture.
    EXPECT_EQ(img.rgb(pictest::kTextX + 1, pictest::kTextY + 1), 0x102060u);    // text background
    EXPECT_EQ(img.rgb(pictest::kStripX + 1, pictest::kStripY + 1), 0x101010u);  // strip face
}

TEST_F(DialWindow, AStringIsDrawnInItsColourAndTheCallbacksColourChangesIt) {
    std::strcpy(control->text, "888");
    Image img = draw();
    int green = 0, red = 0;
    for (int y = pictest::kTextY; y < pictest::kTextY + pictest::kTextH; ++y)
        for (int x = pictest::kTextX; x < pictest::kTextX + pictest::kTextW; ++x)
            green += img.rgb(x, y) == 0x00FF00u;
    // Only pixels of the exact text colour count; the blended edges of the letters do not, hence a
    // modest minimum.
    EXPECT_GT(green, 20);
    auto* s = reinterpret_cast<gauge::StringElement*>(host::element(0, 4));
    ASSERT_EQ(s->base.kind, gauge::ElementKind::String);
    // Colours here are in blue, green, red order, so this becomes 0xFF0000 in the picture. The
    // module's callback rewrites the text but not the colour, so the change survives the frame run
    // by draw().
    s->text_color = 0x000000FF;  // red, as a callback may set it
    img = draw();
    green = 0;
    for (int y = pictest::kTextY; y < pictest::kTextY + pictest::kTextH; ++y)
        for (int x = pictest::kTextX; x < pictest::kTextX + pictest::kTextW; ++x) {
            green += img.rgb(x, y) == 0x00FF00u;
            red += img.rgb(x, y) == 0xFF0000u;
        }
    EXPECT_EQ(green, 0);
    EXPECT_GT(red, 20);
}

TEST_F(DialWindow, TheDrawCommandWritesThePictureAndNamesWhatItCannotDraw) {
    host::frame();
    const std::string out = std::string(PICTURE_TEST_OUT) + "/by_script/window1.png";
    // Removes the folder as well as the file, so the picture found below must come from this run
    // and the draw command must have created the folder.
    std::filesystem::remove_all(std::string(PICTURE_TEST_OUT) + "/by_script");
    std::ostringstream said;
    host::ScriptOptions options;
    options.out = &said;
    // Output and errors share one stream, so the message searched for below is found whichever way
    // it was written.
    options.err = &said;
    EXPECT_EQ(host::run_script("draw 1 " + out + "\n", options), host::ScriptResult::Ok) << said.str();
    Image img;
    EXPECT_TRUE(load_png(out, &img));
    EXPECT_EQ(img.width, pictest::kDialSize);
    EXPECT_EQ(host::run_script("draw 42 " + out + "\n", options), host::ScriptResult::Error);
    EXPECT_NE(said.str().find("no window 42"), std::string::npos) << said.str();
}

TEST_F(DialWindow, AMissingPictureFailsTheDrawingNamingIt) {
    host::frame();
    host::set_picture_dir(std::string(PICTURE_TEST_OUT) + "/no_pictures_here");
    EXPECT_FALSE(host::draw_window(1, std::string(PICTURE_TEST_OUT) + "/missing.png"));
    EXPECT_NE(host::last_error().find("no picture"), std::string::npos) << host::last_error();
    EXPECT_NE(host::last_error().find("pictest!Dial"), std::string::npos) << host::last_error();
    // Put back so that later drawings find their pictures. The checks above are not fatal, so a
    // failing one still reaches this line.
    host::set_picture_dir(DECK_RESOURCE_DIR);
}

// Two drawings of the same window with nothing changed in between, or after a change, show what
// a first drawing of the window shows: the window drawn again against one drawn with nothing kept
// (the picture folder set anew forgets every picture and canvas). The Dial and the probe's gauge
// overlap, so a change under one redraws the other's corner too.
TEST(DrawnAgain, AWindowDrawnAfterAChangeShowsWhatAFirstDrawingShows) {
    host::reset();
    const int dial = host::load_module("pictest");
    const int probe_module = host::load_module("hostprobe");
    ASSERT_GE(dial, 0) << host::last_error();
    ASSERT_GE(probe_module, 0) << host::last_error();
    auto* dial_control = reinterpret_cast<PictestControlFn>(host::module_symbol(dial, "pictest_control"))();
    auto* probe_control =
        reinterpret_cast<ProbeControlFn>(host::module_symbol(probe_module, "probe_control"))();
    *dial_control = pictest::Control{};
    *probe_control = probe::Control{};
    ASSERT_GE(host::place_gauge(1, "pictest!Dial", nullptr, 0, 0), 0) << host::last_error();
    // The dial covers 0 to 199 on both axes, so a gauge placed at 150 shares its lower right
    // corner. The returned number is kept to address this gauge's elements later.
    const int probe_at = host::place_gauge(1, "hostprobe!Probe", nullptr, 150, 150);
    ASSERT_GE(probe_at, 0) << host::last_error();
    host::open_window(1);
    const std::string again = std::string(PICTURE_TEST_OUT) + "/drawn_again.png";
    const std::string first = std::string(PICTURE_TEST_OUT) + "/drawn_first.png";
    // The changes add up, since the controls are not reset between cases: the last case still has
    // the dial's lamp off and its text at 42. The lambdas capture nothing, which lets them be
    // stored as plain function pointers.
    const struct {
        const char* change;
        void (*apply)(pictest::Control*, probe::Control*);
    } cases[] = {
        {"nothing", [](pictest::Control*, probe::Control*) {}},
        {"dial needle", [](pictest::Control* d, probe::Control*) { d->needle = 17; }},
        {"dial lamp and strip", [](pictest::Control* d, probe::Control*) { d->lamp = 2, d->strip = 4.5; }},
        {"dial text", [](pictest::Control* d, probe::Control*) { std::strcpy(d->text, "42"); }},
        {"dial lamp off", [](pictest::Control* d, probe::Control*) { d->lamp = -1; }},
        {"probe needle and lamp",
         [](pictest::Control*, probe::Control* p) { p->needle_value = 200, p->icon_value = 1; }},
        {"probe moving image", [](pictest::Control*, probe::Control* p) { p->moving_value = 30; }},
        {"both", [](pictest::Control* d, probe::Control* p) { d->needle = 3, p->needle_value = 10; }},
    };
    // After a frame: the window drawn again on its kept canvas, and drawn afresh (setting the
    // picture folder drops what was kept), must be the same picture.
    const auto expect_drawn_again_as_afresh = [&](Image* a) {
        host::frame();
        ASSERT_TRUE(host::draw_window(1, again)) << host::last_error();
        // Must come after the first drawing: done earlier, it would discard the kept canvas and
        // two fresh drawings would be compared. A fatal assertion in here leaves only the lambda,
        // not the test.
        host::set_picture_dir(DECK_RESOURCE_DIR);
        ASSERT_TRUE(host::draw_window(1, first)) << host::last_error();
        Image b;
        ASSERT_TRUE(load_png(again, a));
        ASSERT_TRUE(load_png(first, &b));
        EXPECT_TRUE(a->pixels == b.pixels);
    };
    host::frame();
    // Draws once before the cases, so that the first of them already has a kept canvas to draw on.
    ASSERT_TRUE(host::draw_window(1, again)) << host::last_error();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply(dial_control, probe_control);
        Image a;
        expect_drawn_again_as_afresh(&a);
        // The window reaches as far as its gauges: the probe starts at 150 and is 100 wide and
        // high.
        EXPECT_EQ(a.width, 250);
        EXPECT_EQ(a.height, 250);
    }
    // A hidden element of the probe's gauge, and shown again.
    for (bool hidden : {true, false}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        gauge::Element* needle = host::element(probe_at, 2);
        // Changes the hidden bit alone and keeps the element's other flags. The second pass checks
        // that showing the needle again also repaints what lies beneath it.
        needle->image_flags = hidden ? (needle->image_flags | gauge::kImageHidden)
                                     : (needle->image_flags & ~uint32_t{gauge::kImageHidden});
        Image a;
        expect_drawn_again_as_afresh(&a);
    }
    host::reset();
}

// A picture file rewritten while the host runs is drawn as it now is, and one taken away fails the
// drawing, rather than the picture read before being drawn again.
TEST_F(DialWindow, APictureRewrittenOrRemovedIsNotDrawnAsItWas) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(PICTURE_TEST_OUT) / "rewritten_pictures";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The test works on a copy, because it overwrites and deletes pictures that other tests read
    // from the resource folder.
    fs::copy(fs::path(DECK_RESOURCE_DIR) / "pictest", dir / "pictest");
    host::set_picture_dir(dir.string());
    control->lamp = 0;
    const double dark = luminance(draw(), pictest::kLampX, pictest::kLampY, pictest::kLampW, pictest::kLampH);
    // The dark lamp's file now holds the bright image, written later than the first reading.
    const fs::path dark_file = host::picture_path("pictest", pictest::kLampBitmap);
    fs::copy_file(host::picture_path("pictest", pictest::kLampBitmap + 2), dark_file,
                  fs::copy_options::overwrite_existing);
    // The copy may follow the first reading so closely that both files carry the same time; moving
    // it five seconds on makes the change visible in the timestamp.
    fs::last_write_time(dark_file, fs::last_write_time(dark_file) + std::chrono::seconds(5));
    const double rewritten =
        luminance(draw(), pictest::kLampX, pictest::kLampY, pictest::kLampW, pictest::kLampH);
    // The reference comes from the untouched pictures, not from the folder being altered.
    host::set_picture_dir(DECK_RESOURCE_DIR);
    control->lamp = 2;
    const double bright =
        luminance(draw(), pictest::kLampX, pictest::kLampY, pictest::kLampW, pictest::kLampH);
    // Shows that the two lamp images really differ; otherwise the equality below would also hold
    // for a stale picture.
    EXPECT_LT(dark + 20, bright);
    // Exact equality is fair here: the same pixel values are summed in the same order.
    EXPECT_DOUBLE_EQ(rewritten, bright);

    host::set_picture_dir(dir.string());
    control->lamp = 0;
    // Drawn once while the file is still there, so that the removal concerns a picture already
    // read. The frame and drawing below are called directly because draw() expects success.
    draw();
    fs::remove(dark_file);
    host::frame();
    EXPECT_FALSE(host::draw_window(1, std::string(PICTURE_TEST_OUT) + "/removed.png"));
    EXPECT_NE(host::last_error().find("no picture " + dark_file.string()), std::string::npos)
        << host::last_error();
    host::set_picture_dir(DECK_RESOURCE_DIR);
}

}  // namespace

// The host's own test module, drawn: Probe at the window's origin, Second beside it.
TEST(ProbeWindow, MatchesItsExpectedPixelsAtProbePoints) {
    host::reset();
    const int m = host::load_module("hostprobe");
    ASSERT_GE(m, 0) << host::last_error();
    probe::Control* control = reinterpret_cast<ProbeControlFn>(host::module_symbol(m, "probe_control"))();
    control->icon_value = 2;
    control->needle_value = 90;
    control->moving_value = 0;
    // Probe is 100 wide and Second, placed at 100, adds 40, which gives the 140 x 100 window
    // checked below.
    ASSERT_GE(host::place_gauge(1, "hostprobe!Probe", nullptr, 0, 0), 0) << host::last_error();
    ASSERT_GE(host::place_gauge(1, "hostprobe!Second", nullptr, 100, 0), 0) << host::last_error();
    host::open_window(1);
    host::frame();
    const std::string path = std::string(PICTURE_TEST_OUT) + "/probe_window.png";
    ASSERT_TRUE(host::draw_window(1, path)) << host::last_error();
    Image img;
    ASSERT_TRUE(load_png(path, &img));
    EXPECT_EQ(img.width, 140);
    EXPECT_EQ(img.height, 100);
    EXPECT_EQ(img.rgb(95, 95), 0x3A3F44u);  // Probe's face
    EXPECT_EQ(img.rgb(12, 12), 0xFFC040u);  // its lamp, image 2: bright
    // The needle without a table turns by its value in degrees, here to the right; without the
    // transparent flag its bitmap's black shows.
    EXPECT_EQ(img.rgb(80, 50), 0xF4F4F4u);
    EXPECT_EQ(img.rgb(80, 48), 0x000000u);
    EXPECT_EQ(img.rgb(50, 30), 0x3A3F44u);
    // Second's string: white text on its black back colour, beside Probe.
    int white = 0;
    // Scans Second's top ten rows pixel by pixel. The limit of 160 also admits partly blended
    // edges of the white letters.
    for (int y = 0; y < 10; ++y)
        for (int x = 100; x < 140; ++x) white += luminance(img, x, y, 1, 1) > 160;
    EXPECT_GT(white, 5);
    EXPECT_EQ(img.rgb(139, 9), 0x000000u);
    host::reset();
}
