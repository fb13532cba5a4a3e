// The waveform view on the offscreen platform: level mapping, what a sox-made recording looks
// like when grabbed (whole and at the deepest zoom), the mouse selection rules writing the
// record's first part, zoom limits, kicks, and records that must show empty.
#include "envelope.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "../control/GuiTestSupport.h"
#include "getdb.h"
#include "readwavefile.h"
#include "slideback.h"

namespace {

using vesktest::GuiApp;

// A record as the editor hands it over; owns its parts (malloc'd, as the view adds one with
// malloc) and its level bytes.
struct Record {
    FileToPublish r{};
    std::vector<unsigned char> levels;
    Record(uint32_t frames, int rate, std::vector<unsigned char> lv) : levels(std::move(lv)) {
        std::memset(&r, 0, sizeof r);
        r.sampleCount = frames;
        r.sampleRate = rate;
        r.channels = 1;
        r.levelCount = static_cast<int32_t>(levels.size());
        r.levels = levels.empty() ? nullptr : levels.data();
    }
    ~Record() { free(r.parts); }
};

struct AppFirst {
    AppFirst() { GuiApp(); }
};

// A view with a 300 x 100 drawing area.
struct View : AppFirst {
    Envelope env;
    View() {
        env.resize(300 + 2 * Envelope::kMargin, 100 + 2 * Envelope::kMargin);
        env.show();
    }
    QPoint at(qint64 pointPixel) const {
        return QPoint(static_cast<int>(pointPixel) + Envelope::kMargin, 50);
    }
    void press(int x) { QTest::mousePress(&env, Qt::LeftButton, Qt::NoModifier, at(x)); }
    void drag(int x) {
        QMouseEvent move(QEvent::MouseMove, at(x), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&env, &move);
    }
    void release(int x) { QTest::mouseRelease(&env, Qt::LeftButton, Qt::NoModifier, at(x)); }
};

TEST(GetdB, MapsLevelBytesAndHoldsHostileValuesInsideTheTable) {
    const struct {
        int v;
        int dB;
    } cases[] = {{0, -380}, {7, -310}, {8, -300},    {25, -201}, {128, -59},
                 {255, 0},  {256, 0},  {1 << 30, 0}, {-1, -380}, {INT32_MIN, -380}};
    for (const auto& c : cases) EXPECT_EQ(GetdB(c.v), c.dB) << c.v;
}

// Sections at 0, -6 and -20 dBFS made by sox, levels measured by the engine's reader.
class SoxSections : public ::testing::Test {
protected:
    void SetUp() override {
        if (!vesktest::haveProgram("sox")) GTEST_SKIP() << "needs sox";
        const std::string dir = m_dir.path();
        m_path = dir + "/sections.wav";
        const char* gains[] = {"-0.01", "-6", "-20"};
        std::string parts;
        for (int i = 0; i < 3; ++i) {
            const std::string part = dir + "/s" + std::to_string(i) + ".wav";
            ASSERT_EQ(vesktest::runCommand("sox -n -r 48000 -c 1 -b 16 '" + part +
                                           "' synth 2 sine 1000 gain " + gains[i] + " 2>/dev/null"),
                      0);
            std::string out;
            ASSERT_EQ(vesktest::runCommand("sox '" + part + "' -n stat 2>&1", &out), 0);
            const auto at = out.find("Maximum amplitude:");
            ASSERT_NE(at, std::string::npos);
            const double peak = std::atof(out.c_str() + at + 18);
            m_soxBytes[i] = std::min(255, static_cast<int>(std::floor(peak * 2147483648.0)) >> 23);
            parts += " '" + part + "'";
        }
        ASSERT_EQ(vesktest::runCommand("sox" + parts + " '" + m_path + "'"), 0);
        readwavefile reader;
        ASSERT_EQ(reader.parseheader(m_path.c_str()), 0);
        ASSERT_EQ(reader.WriteLevels(), 0);
        ASSERT_EQ(reader.parseheader(m_path.c_str()), 0);
        ASSERT_GT(reader.levelBytes(), 0);
        m_record.reset(
            new Record(static_cast<uint32_t>(reader.length()), reader.sampleRate(),
                       std::vector<unsigned char>(reader.levels(), reader.levels() + reader.levelBytes())));
    }

    // The top of the drawn curve in a pixel column of the drawing area (the first dark pixel).
    static int curveTop(const QImage& image, int column) {
        for (int y = 0; y < 100; ++y)
            if (qRed(image.pixel(column + Envelope::kMargin, y + Envelope::kMargin)) < 140) return y;
        return -1;
    }
    static int expectedTop(int levelByte) { return GetdB(levelByte) * 100 / GetdB(0); }

    vesktest::TempDir m_dir;
    std::string m_path;
    int m_soxBytes[3] = {};
    std::unique_ptr<Record> m_record;
};

TEST_F(SoxSections, DrawsTheCurveAtTheHeightsOfSoxsPeaksWholeAndZoomedIn) {
    View view;
    view.env.SetFile(&m_record->r, 1, 0);
    ASSERT_EQ(view.env.total(), 300);
    // Whole file: one pixel per point, each section 100 pixels wide.
    QImage whole = view.env.grab().toImage();
    for (int section = 0; section < 3; ++section) {
        SCOPED_TRACE(section);
        for (int column : {section * 100 + 20, section * 100 + 50, section * 100 + 80})
            EXPECT_NEAR(curveTop(whole, column), expectedTop(m_soxBytes[section]), 1) << column;
    }
    // Deepest zoom around the middle of each section: halving stops once a quarter of the
    // drawing span is reached (4 pixels per point here), never beyond 8 pixels per point.
    for (int section = 0; section < 3; ++section) {
        SCOPED_TRACE(section);
        view.env.SetCurrentTime(section * 2000 + 1000);
        for (int i = 0; i < 10; ++i) view.env.setZoom(1);
        EXPECT_EQ(view.env.zoom(), 300 / 4);
        const qint64 pixel = view.env.TimetoPoint(view.env.cursor());
        QImage deep = view.env.grab().toImage();
        EXPECT_NEAR(curveTop(deep, static_cast<int>(pixel) + 3), expectedTop(m_soxBytes[section]), 1);
        for (int i = 0; i < 10; ++i) view.env.setZoom(-1);
        EXPECT_EQ(view.env.zoom(), 300);
        EXPECT_EQ(view.env.displayStart(), 0);
    }
}

TEST_F(SoxSections, MouseDragsWriteTheSelectionIntoTheFirstPart) {
    const qint64 fpp = 48000 / 50;
    struct Case {
        const char* name;
        std::vector<int> pixels;  // press, then moves with the left button held
        qint64 start, end;        // expected selection in points
    };
    const Case cases[] = {
        {"forward", {100, 150, 200}, 100, 200},
        {"backward from the press", {200, 150, 100}, 0, 100},
        {"press near the end", {290, 300}, 0, 300},
        {"back into the first half second", {100, 200, 10}, 0, 300},
        {"two pixels is no drag", {100, 102}, 0, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        free(m_record->r.parts);
        m_record->r.parts = nullptr;
        m_record->r.partCount = 0;
        View view;
        view.env.SetFile(&m_record->r, 1, 0);
        ASSERT_EQ(m_record->r.partCount, 1);
        QSignalSpy lengths(&view.env, &Envelope::NewLength);
        view.press(c.pixels[0]);
        for (size_t i = 1; i < c.pixels.size(); ++i) view.drag(c.pixels[i]);
        view.release(c.pixels.back());
        EXPECT_EQ(view.env.selectionStart(), c.start);
        EXPECT_EQ(view.env.selectionEnd(), c.end);
        EXPECT_EQ(m_record->r.parts[0].start, c.start * fpp);
        EXPECT_EQ(m_record->r.parts[0].end, c.end * fpp);
        if (c.pixels.size() > 2 || c.pixels[1] - c.pixels[0] >= 3) {
            ASSERT_FALSE(lengths.isEmpty());
            EXPECT_EQ(lengths.last().at(0).toLongLong(), (c.end - c.start) * 20);
        } else {
            EXPECT_TRUE(lengths.isEmpty());
        }
    }
}

TEST(Envelope, RecordsThatCannotBeShownDrawEmptyWithoutCrashing) {
    std::vector<unsigned char> bytes(4, 200);
    const struct {
        const char* name;
        uint32_t frames;
        int rate;
        int levelCount;
    } cases[] = {
        {"rate below 50 Hz", 48000, 49, 4},         {"zero rate", 48000, 0, 4},
        {"negative rate", 48000, -48000, 4},        {"no length", 0, 48000, 4},
        {"negative level count", 48000, 48000, -7}, {"beyond any real length", 0xFFFFFFFFu, 50, 4},
    };
    View view;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Record rec(c.frames, c.rate, bytes);
        rec.r.levelCount = c.levelCount;
        QSignalSpy lengths(&view.env, &Envelope::NewLength);
        view.env.SetFile(&rec.r, 1, 0);
        if (c.levelCount < 0) {
            EXPECT_EQ(view.env.total(), 50);
            EXPECT_EQ(view.env.levelAt(10), 0);
        } else {
            EXPECT_EQ(view.env.total(), 0);
            EXPECT_EQ(lengths.last().at(0).toLongLong(), 0);
        }
        view.env.grab();
        view.press(150);
        view.drag(200);
        view.env.setZoom(1);
        view.env.KickTime(1);
        view.env.NewCurrentTime(5000);
        view.env.SetCurrentTime(-5);
        view.env.grab();
    }
    view.env.SetFile(nullptr, 3, 1);
    EXPECT_EQ(view.env.total(), 0);
    view.env.grab();
}

TEST(Envelope, PartsLevelsAndClipFollowTheRecord) {
    // 3 s plus a 10 ms tail at 48 kHz, and only 30 level bytes for 150 points.
    std::vector<unsigned char> bytes(30, 0);
    bytes[5] = 180;  // about -3 dBFS
    Record rec(150 * 960 + 480, 48000, bytes);
    View view;
    QSignalSpy lengths(&view.env, &Envelope::NewLength);
    view.env.SetFile(&rec.r, 1, 0);
    ASSERT_EQ(rec.r.partCount, 1);
    EXPECT_EQ(rec.r.parts[0].start, 0);
    EXPECT_EQ(rec.r.parts[0].end, 150 * 960);
    EXPECT_EQ(lengths.last().at(0).toLongLong(), -3000);
    // Point k takes bytes [(k-1)*30/150, k*30/150): every fifth point gets one byte.
    EXPECT_EQ(view.env.levelAt(25), 0);
    EXPECT_EQ(view.env.levelAt(29), 180);
    EXPECT_EQ(view.env.levelAt(30), 0);

    EXPECT_TRUE(view.env.SetLevel(6.0));
    EXPECT_FALSE(view.env.SetLevel(2.0));
    EXPECT_TRUE(view.env.SetLevel(6.0));
    const QImage red = view.env.grab().toImage();
    EXPECT_FALSE(view.env.SetLevel(0.0));
    const QImage white = view.env.grab().toImage();
    const QPoint probe(Envelope::kMargin + 100, Envelope::kMargin + 5);
    EXPECT_GT(qRed(red.pixel(probe)) - qGreen(red.pixel(probe)),
              qRed(white.pixel(probe)) - qGreen(white.pixel(probe)));
}

TEST(Envelope, KicksMoveTheMarkerUnderTheCursorAndMarkersJump) {
    Record rec(300 * 960, 48000, std::vector<unsigned char>(1125, 100));
    rec.r.parts = static_cast<FilePart*>(malloc(sizeof(FilePart)));
    rec.r.parts[0] = FilePart{100 * 960, 200 * 960};
    rec.r.partCount = 1;
    View view;
    view.env.SetFile(&rec.r, 1, 0);
    ASSERT_EQ(view.env.selectionStart(), 100);
    view.env.MoveToChg(0);
    EXPECT_EQ(view.env.cursor(), 100);
    view.env.KickTime(1);
    EXPECT_EQ(view.env.selectionStart(), 101);
    EXPECT_EQ(rec.r.parts[0].start, 101 * 960);
    view.env.MoveToChg(1);
    EXPECT_EQ(view.env.cursor(), 200);
    view.env.KickTime(-1);
    EXPECT_EQ(view.env.selectionEnd(), 199);
    EXPECT_EQ(rec.r.parts[0].end, 199 * 960);
    view.env.MoveToChg(1);
    EXPECT_EQ(view.env.cursor(), 300);
    view.env.KickTime(-1);
    EXPECT_EQ(view.env.cursor(), 299);
    EXPECT_EQ(view.env.selectionEnd(), 199);
    view.env.MoveToChg(-1);
    EXPECT_EQ(view.env.cursor(), 199);
    view.env.MoveToChg(-1);
    EXPECT_EQ(view.env.cursor(), 101);
    view.env.MoveToChg(-1);
    EXPECT_EQ(view.env.cursor(), 0);
}

// Six hours at 48 kHz: a million points, whose pixel arithmetic passes 2^31.
TEST(Envelope, LongRecordingsKeepExactPositions) {
    const uint32_t frames = 6u * 3600u * 48000u;
    Record rec(frames, 48000, std::vector<unsigned char>(frames / 256, 60));
    View view;
    view.env.resize(4000 + 2 * Envelope::kMargin, 112);
    view.env.SetFile(&rec.r, 1, 0);
    EXPECT_EQ(view.env.total(), 1080000);
    EXPECT_EQ(view.env.PointtoTime(QPoint(Envelope::kMargin + 3999, 10)), 1080000LL * 3999 / 4000);
    view.env.SetCurrentTime(5LL * 3600 * 1000);
    for (int i = 0; i < 20; ++i) view.env.setZoom(1);
    EXPECT_EQ(view.env.zoom(), 1080000 >> 11);
    EXPECT_LE(view.env.displayStart(), view.env.cursor());
    EXPECT_GT(view.env.displayStart() + view.env.zoom(), view.env.cursor());
    view.env.grab();
}

}  // namespace

namespace {

// The overview strip: selection band, cursor line and render progress in per mille of the file.
TEST(Slideback, DrawsSelectionCursorAndProgressAtTheirShares) {
    GuiApp();
    slideback strip;
    strip.resize(1000, 10);
    // Without a file only the ground, which the scroll bar over the strip is made to stand on.
    const QImage empty = strip.grab().toImage();
    EXPECT_EQ(QColor(empty.pixel(100, 5)), QColor(158, 152, 128));
    EXPECT_EQ(QColor(empty.pixel(900, 5)), QColor(158, 152, 128));
    strip.setMarks(250, 500, 900);
    QImage img = strip.grab().toImage();
    EXPECT_NE(img.pixel(500, 5), empty.pixel(500, 5));
    const QRgb outside = img.pixel(100, 5), inside = img.pixel(500, 5);
    EXPECT_EQ(QColor(outside), QColor(158, 152, 128));
    EXPECT_GT(qRed(inside), qRed(outside));
    EXPECT_EQ(img.pixel(760, 5), outside);
    EXPECT_EQ(QColor(img.pixel(900, 5)), QColor(232, 52, 35));
    strip.setProgress(200, 50);
    img = strip.grab().toImage();
    EXPECT_GT(qBlue(img.pixel(100, 5)), qRed(img.pixel(100, 5)));
    EXPECT_EQ(img.pixel(300, 5), inside);
    // A zero-width selection draws nothing but the ground, whatever else is set.
    strip.setMarks(250, 0, 900);
    EXPECT_EQ(strip.grab().toImage(), empty);
}

}  // namespace
