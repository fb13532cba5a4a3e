// Paints every picture the program shows into PNG files and writes the resource collections
// that hold them. Run at build time: imagegen <output folder>. Nothing is copied from elsewhere;
// each picture is drawn here from plain shapes.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Write runs the paint function on a transparent image, with a rectangle of the picture's size at
// the origin; what it leaves unpainted stays see-through in the PNG. That happens after the
// function that built the picture has returned, so a closure stored here must hold its colours and
// helpers by value.
struct Picture {
    // Also the PNG's file name, so it must be unique within the collection: a second picture of
    // the same name would overwrite the first one's file.
    QString name;  // resource name under the collection's prefix
    QSize size;
    std::function<void(QPainter&, const QRectF&)> paint;
};

struct Collection {
    // Names the .qrc file and the folder below images/, so two collections must not share it.
    QString name;    // resource collection (qrc) name
    QString prefix;  // resource prefix: "/" or the theme folder
    std::vector<Picture> pictures;
};

// Colours of one theme image set.
struct Theme {
    // Used as the collection's name and, after a slash, as its resource prefix. It has to agree
    // with the folder that VeskThemeFolder returns for the theme.
    QString folder;
    // background runs down to backgroundEnd as a vertical gradient; face, on and trying are button
    // fills, faceEdge their outline and glyph the symbol on them. Themes() fills these fields by
    // position, so a changed order would swap colours without a compile error.
    QColor background, backgroundEnd, face, faceEdge, on, trying, glyph, accent;
    bool raised;  // bevelled (3D) faces
};

// Text is measured in pixels, not points, so its size in a picture does not depend on the
// resolution the platform reports.
QFont Sans(qreal pixels, bool bold = true) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // A pixel size must be above zero: 0.3 would round to 0 and is lifted to 1.
    font.setPixelSize(qMax(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

// Centres the text both ways in the rectangle. The font and the pen stay set on the painter
// afterwards, so a caller that goes on drawing outlines has to set its own pen again.
void Text(QPainter& p, const QRectF& r, const QString& text, qreal pixels, const QColor& colour,
          bool bold = true) {
    p.setFont(Sans(pixels, bold));
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

void Led(QPainter& p, const QRectF& r, const QColor& colour) {
    // The bright centre is moved up and left by a sixth of the size, which makes the lamp look lit
    // from there. In a 32 pixel picture it lies at about (10.7, 10.7) with a radius of 16; beyond
    // that radius the last, darkest colour goes on, shading the lower right.
    QRadialGradient g(r.center() - QPointF(r.width() / 6, r.height() / 6), r.width() / 2);
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(0.6, colour);
    g.setColorAt(1, colour.darker(180));
    p.setBrush(g);
    p.setPen(QPen(QColor(20, 20, 20), r.width() / 16));
    // The inset of a tenth leaves room for the outline: 3.2 pixels at a size of 32, where the pen
    // is 2 wide and reaches 1 pixel outwards.
    p.drawEllipse(r.adjusted(r.width() / 10, r.height() / 10, -r.width() / 10, -r.height() / 10));
}

// Signal bars: lit bars of five, or a cross when off.
void Antenna(QPainter& p, const QRectF& r, int lit, bool off) {
    // Each bar has a sixth of the width as its step, and the first starts half a step in. The
    // fifth runs from 4.5 to 5.3 steps, so the row stays inside the rectangle.
    const qreal w = r.width() / 6;
    for (int i = 0; i < 5; ++i) {
        // Dividing by 5.5 instead of 5 keeps the tallest bar at about 91 % of the height.
        const qreal h = r.height() * (i + 1) / 5.5;
        const QRectF bar(r.left() + w * (i + 0.5), r.bottom() - h, w * 0.8, h);
        // Bars light from the short end: 0 leaves all five grey, 3 lights the three shortest, 5
        // lights them all.
        p.fillRect(bar, i < lit ? QColor(80, 220, 90) : QColor(90, 90, 90));
    }
    // Drawn after the bars so that the red stroke lies on top of them.
    if (off) {
        p.setPen(QPen(QColor(230, 60, 50), r.width() / 10, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.topLeft() + QPointF(r.width() * 0.2, r.height() * 0.2),
                   r.bottomRight() - QPointF(r.width() * 0.2, r.height() * 0.2));
    }
}

// fillPath takes its own brush and draws no outline, so this glyph neither depends on the
// painter's pen and brush nor changes them.
void PlayGlyph(QPainter& p, const QRectF& r, const QColor& c) {
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.3, r.top() + r.height() * 0.2);
    path.lineTo(r.left() + r.width() * 0.8, r.center().y());
    path.lineTo(r.left() + r.width() * 0.3, r.bottom() - r.height() * 0.2);
    path.closeSubpath();
    p.fillPath(path, c);
}

void ListGlyph(QPainter& p, const QRectF& r, const QColor& c) {
    // The triangle gets the left 60 % of the width at full height, so it spans 0.18 to 0.48 of the
    // whole glyph. The three lines to its right fill 0.6 to 0.9.
    PlayGlyph(p, QRectF(r.left(), r.top(), r.width() * 0.6, r.height()), c);
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRectF(r.left() + r.width() * 0.6, r.top() + r.height() * (0.25 + 0.2 * i),
                          r.width() * 0.3, r.height() * 0.1),
                   c);
}

void RecordGlyph(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // These are radii, not sizes: the dot is 60 % as wide and as high as the rectangle, and is
    // round only in a square one.
    p.drawEllipse(r.center(), r.width() * 0.3, r.height() * 0.3);
}

// The record button's dot: red in a light ring, which stands out on every theme's face (the red
// alone reads at 2:1 or less on them).
void RecordButtonGlyph(QPainter& p, const QRectF& r, const QColor& c) {
    // The pen is centred on the dot's outline. At 64 pixels it is 4 wide and the radius is 19.2,
    // so the ring covers 17.2 to 21.2 and takes its inner half from the red.
    p.setPen(QPen(QColor(240, 240, 240), r.width() / 16));
    p.setBrush(c);
    p.drawEllipse(r.center(), r.width() * 0.3, r.height() * 0.3);
}

void MicGlyph(QPainter& p, const QRectF& r, const QColor& c) {
    const qreal w = r.width(), h = r.height();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The corner radius is half the capsule's width (0.12 of 0.24), which turns both ends into
    // half circles.
    p.drawRoundedRect(QRectF(r.left() + w * 0.38, r.top() + h * 0.12, w * 0.24, h * 0.45), w * 0.12,
                      w * 0.12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, w * 0.06, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 180 and sweeping 180 gives the lower half, a cradle under the capsule; its
    // lowest point is at 0.7 of the height, where the stem begins.
    p.drawArc(QRectF(r.left() + w * 0.28, r.top() + h * 0.3, w * 0.44, h * 0.4), 180 * 16, 180 * 16);
    p.drawLine(QPointF(r.center().x(), r.top() + h * 0.7), QPointF(r.center().x(), r.top() + h * 0.85));
    p.drawLine(QPointF(r.left() + w * 0.38, r.top() + h * 0.85),
               QPointF(r.left() + w * 0.62, r.top() + h * 0.85));
}

void ConnectGlyph(QPainter& p, const QRectF& r, const QColor& c) {
    const qreal w = r.width(), h = r.height();
    p.setPen(QPen(c, w * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Three arcs share the dot's centre, with radii of 0.12, 0.24 and 0.36 of the width. Each
    // covers 45 to 135 degrees, a quarter circle above the dot. As nothing is drawn below the dot,
    // the centre sits a tenth of the height under the middle.
    for (int i = 1; i <= 3; ++i) {
        const qreal rad = w * 0.12 * i;
        p.drawArc(QRectF(r.center().x() - rad, r.center().y() - rad + h * 0.1, 2 * rad, 2 * rad), 45 * 16,
                  90 * 16);
    }
    p.setBrush(c);
    p.drawEllipse(QPointF(r.center().x(), r.center().y() + h * 0.1), w * 0.05, w * 0.05);
}

void FolderGlyph(QPainter& p, const QRectF& r, const QColor& c) {
    const qreal w = r.width(), h = r.height();
    QPainterPath path;
    // The outline runs clockwise from the top left: the tab's edge at 0.3 of the height, a short
    // slope down to 0.38, then the body to 0.75. closeSubpath draws the left side.
    path.moveTo(r.left() + w * 0.15, r.top() + h * 0.3);
    path.lineTo(r.left() + w * 0.4, r.top() + h * 0.3);
    path.lineTo(r.left() + w * 0.47, r.top() + h * 0.38);
    path.lineTo(r.left() + w * 0.85, r.top() + h * 0.38);
    path.lineTo(r.left() + w * 0.85, r.top() + h * 0.75);
    path.lineTo(r.left() + w * 0.15, r.top() + h * 0.75);
    path.closeSubpath();
    p.fillPath(path, c);
}

void HeadphoneGlyph(QPainter& p, const QRectF& r, const QColor& c, bool crossed) {
    const qreal w = r.width(), h = r.height();
    p.setPen(QPen(c, w * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The upper half of an ellipse forms the band. Its ends lie at 0.48 of the height (0.18 plus
    // half of 0.6), exactly where the two ear pads start, so a change to one has to be made to the
    // other.
    p.drawArc(QRectF(r.left() + w * 0.2, r.top() + h * 0.18, w * 0.6, h * 0.6), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The corner radius is in pixels and does not scale with the glyph. In the smaller rectangle
    // that Cue passes, a pad is about 6 pixels wide, so 3 rounds its ends fully.
    p.drawRoundedRect(QRectF(r.left() + w * 0.15, r.top() + h * 0.48, w * 0.16, h * 0.3), 3, 3);
    p.drawRoundedRect(QRectF(r.left() + w * 0.69, r.top() + h * 0.48, w * 0.16, h * 0.3), 3, 3);
    // The stroke comes last so that it crosses over the band and the pads.
    if (crossed) {
        p.setPen(QPen(QColor(230, 60, 50), w * 0.08, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + w * 0.15, r.top() + h * 0.85),
                   QPointF(r.right() - w * 0.15, r.top() + h * 0.15));
    }
}

void GearGlyph(QPainter& p, const QRectF& r, const QColor& c) {
    // The teeth are placed by moving and turning the painter itself. The matching restore brings
    // back the coordinates, pen and brush; without it, whatever the caller draws next would land
    // shifted.
    p.save();
    p.translate(r.center());
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const qreal rad = r.width() * 0.28;
    for (int i = 0; i < 8; ++i) {
        // The turns add up: eight times 45 degrees puts a tooth at each eighth of the circle and
        // ends where it began.
        p.rotate(45);
        // A tooth reaches from 0.12 of the width outside the disc to 0.04 inside it. The overlap
        // leaves no gap between the straight tooth and the curved rim.
        p.drawRect(QRectF(-r.width() * 0.06, -rad - r.width() * 0.12, r.width() * 0.12, r.width() * 0.16));
    }
    p.drawEllipse(QPointF(0, 0), rad, rad);
    // Translucent black darkens the hub instead of cutting a hole, so the hub keeps a shade of the
    // glyph's colour.
    p.setBrush(QColor(0, 0, 0, 160));
    p.drawEllipse(QPointF(0, 0), rad * 0.45, rad * 0.45);
    p.restore();
}

// Draws a button's ground: a rounded plate in the given fill with the theme's edge. Flat themes
// use the plain fill; raised ones run from a lighter top to a darker bottom. The pen and brush
// stay set afterwards.
void Face(QPainter& p, const QRectF& r, const QColor& fill, const Theme& t) {
    // Half of the two pixel outline falls outside the plate, so the inset keeps it from being cut
    // off at the picture's border.
    const QRectF inner = r.adjusted(2, 2, -2, -2);
    // The rounding follows the height: 18.4 pixels for a 96 pixel button, 3.6 for the 22 pixel
    // ones in the theme sketch.
    const qreal radius = inner.height() / 5;
    if (t.raised) {
        QLinearGradient g(inner.topLeft(), inner.bottomLeft());
        g.setColorAt(0, fill.lighter(150));
        g.setColorAt(0.5, fill);
        g.setColorAt(1, fill.darker(160));
        p.setBrush(g);
    } else {
        p.setBrush(fill);
    }
    p.setPen(QPen(t.faceEdge, 2));
    p.drawRoundedRect(inner, radius, radius);
}

// The two flags are independent: on picks the fill of the plate, mute adds a red stroke, which
// gives the four cue pictures that ThemeSet makes.
void Cue(QPainter& p, const QRectF& r, const Theme& t, bool on, bool mute) {
    Face(p, r, on ? t.on : t.face, t);
    // The glyph gets the middle 60 % of the width and 70 % of the height. It is drawn uncrossed
    // even when muted, because the stroke below is measured on the whole button and would be
    // shorter inside this smaller rectangle.
    HeadphoneGlyph(p, r.adjusted(r.width() * 0.2, r.height() * 0.15, -r.width() * 0.2, -r.height() * 0.15),
                   t.glyph, false);
    if (mute) {
        p.setPen(QPen(QColor(230, 60, 50), r.width() / 14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.topLeft() + QPointF(r.width() * 0.2, r.height() * 0.8),
                   r.topLeft() + QPointF(r.width() * 0.8, r.height() * 0.2));
    }
}

void Knob(QPainter& p, const QRectF& r, const Theme& t, bool locked) {
    // The grip takes the middle 60 % of the height and the rest stays transparent: in the 24 by 36
    // picture it is 22 by 21.6 pixels.
    const QRectF body = r.adjusted(1, r.height() * 0.2, -1, -r.height() * 0.2);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, t.face.lighter(170));
    g.setColorAt(0.5, t.face.lighter(120));
    g.setColorAt(1, t.face.darker(150));
    p.setBrush(g);
    p.setPen(QPen(t.faceEdge, 1));
    p.drawRoundedRect(body, 3, 3);
    // The accent line marks the middle of the knob, which is also the middle of the picture.
    p.setPen(QPen(t.accent, 2));
    p.drawLine(QPointF(body.left() + 3, body.center().y()), QPointF(body.right() - 3, body.center().y()));
    // The lock mark has a fixed size of 8 by 7 pixels and covers the centre of the accent line, so
    // it has to be drawn after it.
    if (locked) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 60, 50));
        p.drawRect(QRectF(body.center().x() - 4, body.center().y() - 3, 8, 7));
    }
}

// Everything is measured from the height, the word included, so a narrower rectangle does not
// shrink the letters. The caller has to pass one wide enough for them.
void Logo(QPainter& p, const QRectF& r, const QColor& accent) {
    // Three sound waves beside a bold product word.
    const qreal h = r.height();
    p.setPen(QPen(accent, h * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        const qreal rad = h * 0.12 * i;
        // The arcs run from 50 degrees below to 50 above three o'clock and so bulge to the right.
        // The widest reaches 0.41 of the height from the left edge, just short of the word, which
        // starts at 0.45.
        p.drawArc(QRectF(r.left() + h * 0.05 - rad, r.center().y() - rad, 2 * rad, 2 * rad), -50 * 16,
                  100 * 16);
    }
    Text(p, QRectF(r.left() + h * 0.45, r.top(), r.width() - h * 0.45, h), QStringLiteral("VESK"), h * 0.55,
         Qt::white);
}

// A light symbol with a thin dark rim: it reads on the dark button faces of the dark look and on
// the light ones of the light look alike.
std::function<void(QPainter&, const QRectF&)> Rimmed(std::function<void(QPainter&, const QRectF&)> paint) {
    // Returns a new paint function that draws the given one into an image of its own, makes a
    // one-colour copy of its shape, stamps that around the place and puts the symbol on top. The
    // wrapped function is captured by value because the result is called later, by Write.
    return [paint](QPainter& p, const QRectF& r) {
        QImage glyph(r.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        glyph.fill(Qt::transparent);
        {
            // A new painter starts with default hints, so antialiasing must be set again here. The
            // block ends the painter before the image is copied.
            QPainter g(&glyph);
            g.setRenderHint(QPainter::Antialiasing);
            // The inner function sees a rectangle at the origin wherever the symbol is finally
            // placed, so it may use plain x and y values.
            paint(g, QRectF(QPointF(0, 0), r.size()));
        }
        QImage rim = glyph;
        {
            QPainter g(&rim);
            // SourceIn keeps the fill just where the image already has coverage, in the same
            // strength. The dark copy therefore has the symbol's outline with its soft edges, and
            // the transparent ground stays transparent.
            g.setCompositionMode(QPainter::CompositionMode_SourceIn);
            g.fillRect(rim.rect(), QColor(40, 40, 44));
        }
        // The rim's width grows with the picture: about 1.3 pixels at a size of 32 and 2.7 at 64.
        const qreal d = r.width() / 24;
        // Eight shifted copies, one towards each side and corner, make up the rim. The unshifted
        // one is skipped since the symbol itself covers that place.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx != 0 || dy != 0) p.drawImage(r.topLeft() + QPointF(dx * d, dy * d), rim);
        // The symbol goes on last; otherwise the dark copies would hide its edges.
        p.drawImage(r.topLeft(), glyph);
    };
}

// The clip player's pictures: transport buttons, pointers, list buttons and file kinds.
void PlayerPictures(Collection& c) {
    // ink is the light colour of neutral symbols and is used with Rimmed in this function, while
    // the green and red shapes are drawn without a rim.
    const QColor ink(205, 208, 214), lit(40, 150, 70), red(200, 50, 40);
    auto bars = [](QPainter& p, const QRectF& r, const QColor& col) {
        // The bars span 0.28 to 0.44 and 0.56 to 0.72 of the width, so they lie evenly about the
        // middle with a gap of 0.12.
        p.fillRect(QRectF(r.left() + r.width() * 0.28, r.top() + r.height() * 0.2, r.width() * 0.16,
                          r.height() * 0.6),
                   col);
        p.fillRect(QRectF(r.left() + r.width() * 0.56, r.top() + r.height() * 0.2, r.width() * 0.16,
                          r.height() * 0.6),
                   col);
    };
    auto square = [](QPainter& p, const QRectF& r, const QColor& col) {
        p.fillRect(r.adjusted(r.width() * 0.25, r.height() * 0.25, -r.width() * 0.25, -r.height() * 0.25),
                   col);
    };
    auto sign = [](QPainter& p, const QRectF& r, const QColor& col, bool plus) {
        // One thickness, taken from the width, serves both strokes, so the plus has arms of equal
        // weight and the minus is the same picture without the upright.
        const qreal t = r.width() * 0.16;
        p.fillRect(QRectF(r.left() + r.width() * 0.15, r.center().y() - t / 2, r.width() * 0.7, t), col);
        if (plus)
            p.fillRect(QRectF(r.center().x() - t / 2, r.top() + r.height() * 0.15, t, r.height() * 0.7), col);
    };
    auto pointer = [](QPainter& p, const QRectF& r, const QColor& col) {
        QPainterPath path;
        // The arrow's tip is the rectangle's top left corner.
        path.moveTo(r.topLeft());
        path.lineTo(r.left(), r.top() + r.height() * 0.75);
        path.lineTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.55);
        path.lineTo(r.left() + r.width() * 0.6, r.top() + r.height() * 0.55);
        path.closeSubpath();
        // A white outline around a black arrow keeps it visible on dark and on light grounds.
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::black);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        // The coloured disc comes after the arrow and overlaps its lower right part; its colour is
        // what tells the two pointers apart.
        p.drawEllipse(QRectF(r.left() + r.width() * 0.45, r.top() + r.height() * 0.45, r.width() * 0.5,
                             r.height() * 0.5));
    };
    auto page = [](QPainter& p, const QRectF& r, const QColor& col) {
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.setBrush(Qt::white);
        // The wide side margins against 2 pixels above and below give an upright sheet: about 20
        // by 28 pixels in a 32 pixel picture.
        p.drawRect(r.adjusted(r.width() * 0.18, 2, -r.width() * 0.18, -2));
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        p.drawEllipse(QRectF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.35, r.width() * 0.4,
                             r.height() * 0.4));
    };
    // The closures below copy the colours and the helper lambdas they use. They run in Write, when
    // this function's locals are gone, so capturing by reference would leave them dangling.
    const QSize button(64, 64), icon(32, 32);
    c.pictures.push_back(
        {QStringLiteral("EditPlay"), button, [lit](QPainter& p, const QRectF& r) { PlayGlyph(p, r, lit); }});
    c.pictures.push_back(
        {QStringLiteral("EditPause"), button, [=](QPainter& p, const QRectF& r) { bars(p, r, lit); }});
    c.pictures.push_back({QStringLiteral("EditStop"), button,
                          Rimmed([=](QPainter& p, const QRectF& r) { square(p, r, ink); })});
    c.pictures.push_back(
        {QStringLiteral("Plus"), icon, Rimmed([=](QPainter& p, const QRectF& r) { sign(p, r, ink, true); })});
    c.pictures.push_back({QStringLiteral("Minus"), icon,
                          Rimmed([=](QPainter& p, const QRectF& r) { sign(p, r, ink, false); })});
    c.pictures.push_back({QStringLiteral("Menu"), icon, Rimmed([=](QPainter& p, const QRectF& r) {
                              // The three lines start at 0.22, 0.46 and 0.70 of the height and are
                              // a tenth high, so the stack ends at 0.80.
                              for (int i = 0; i < 3; ++i)
                                  p.fillRect(QRectF(r.left() + r.width() * 0.2,
                                                    r.top() + r.height() * (0.22 + 0.24 * i), r.width() * 0.6,
                                                    r.height() * 0.1),
                                             ink);
                          })});
    c.pictures.push_back(
        {QStringLiteral("PlayPointer"), icon, [=](QPainter& p, const QRectF& r) { pointer(p, r, lit); }});
    c.pictures.push_back(
        {QStringLiteral("StopPointer"), icon, [=](QPainter& p, const QRectF& r) { pointer(p, r, red); }});
    c.pictures.push_back(
        {QStringLiteral("mime_audio"), icon, [=](QPainter& p, const QRectF& r) { page(p, r, lit); }});
    c.pictures.push_back({QStringLiteral("mime_video"), icon,
                          [=](QPainter& p, const QRectF& r) { page(p, r, QColor(60, 120, 230)); }});
}

// With the prefix "/" these pictures are reached directly under the root, as in ":/Menu". The
// product collection uses the same prefix, so a name must not occur in both.
Collection Common() {
    Collection c{QStringLiteral("CommonImages"), QStringLiteral("/"), {}};
    const QSize small(32, 32);
    struct LedDef {
        const char* name;
        QColor colour;
    };
    // The loop variable refers to a temporary list; the lambda takes a copy of the entry so that
    // its colour outlives the loop.
    for (const LedDef& l :
         {LedDef{"LEDGreen", QColor(40, 200, 60)}, LedDef{"LEDRed", QColor(220, 40, 40)},
          LedDef{"LEDAmber", QColor(240, 170, 20)}, LedDef{"LEDGray", QColor(120, 120, 120)}})
        c.pictures.push_back(
            {QLatin1String(l.name), small, [l](QPainter& p, const QRectF& r) { Led(p, r, l.colour); }});
    c.pictures.push_back({QStringLiteral("DisplayAntenna-Off"), small,
                          [](QPainter& p, const QRectF& r) { Antenna(p, r, 0, true); }});
    c.pictures.push_back({QStringLiteral("DisplayAntenna-Full"), small,
                          [](QPainter& p, const QRectF& r) { Antenna(p, r, 5, false); }});
    // Levels 0 to 4 complete the row that Full ends with five bars. Level 0 shows the same five
    // grey bars as Off but without the red stroke.
    for (int i = 0; i <= 4; ++i)
        c.pictures.push_back({QStringLiteral("DisplayAntenna-%1").arg(i), small,
                              [i](QPainter& p, const QRectF& r) { Antenna(p, r, i, false); }});
    const QColor lit(240, 240, 240), dim(110, 110, 110), red(230, 50, 40);
    struct GlyphDef {
        const char* name;
        std::function<void(QPainter&, const QRectF&)> paint;
    };
    // The On and Off pictures share a shape and differ in colour alone, so swapping one for the
    // other does not shift anything on the display.
    const GlyphDef glyphs[] = {
        {"DisplayPlay", [lit](QPainter& p, const QRectF& r) { PlayGlyph(p, r, lit); }},
        {"DisplayPlayOff", [dim](QPainter& p, const QRectF& r) { PlayGlyph(p, r, dim); }},
        {"DisplayPlaylist", [lit](QPainter& p, const QRectF& r) { ListGlyph(p, r, lit); }},
        {"DisplayPlaylistOff", [dim](QPainter& p, const QRectF& r) { ListGlyph(p, r, dim); }},
        {"DisplayRecord", [red](QPainter& p, const QRectF& r) { RecordGlyph(p, r, red); }},
        {"DisplayRecordOff", [dim](QPainter& p, const QRectF& r) { RecordGlyph(p, r, dim); }},
        {"TalkBackOn", [](QPainter& p, const QRectF& r) { MicGlyph(p, r, QColor(250, 200, 40)); }},
        {"TalkBackOff", [dim](QPainter& p, const QRectF& r) { MicGlyph(p, r, dim); }},
        {"RecordButton", [red](QPainter& p, const QRectF& r) { RecordButtonGlyph(p, r, red); }},
        {"PlayButton", [lit](QPainter& p, const QRectF& r) { PlayGlyph(p, r, lit); }},
        {"MicButton", [lit](QPainter& p, const QRectF& r) { MicGlyph(p, r, lit); }},
        {"ConnectButton", [lit](QPainter& p, const QRectF& r) { ConnectGlyph(p, r, lit); }},
        {"DirButton", [lit](QPainter& p, const QRectF& r) { FolderGlyph(p, r, lit); }},
    };
    // The paint function is copied into the picture, so the local table may go when this function
    // returns.
    for (const GlyphDef& g : glyphs) c.pictures.push_back({QLatin1String(g.name), QSize(64, 64), g.paint});
    // The fader's value label: a light bubble pointing down at the knob, drawn over the whole
    // label (it has the label's 8:3 shape and is only ever scaled down), so that the label's
    // black text reads on it over the dark fader background of every theme. Its body takes the
    // top 76 % of the label, where the label centres its text; the tip the rest.
    c.pictures.push_back({QStringLiteral("sliderValueUp"), QSize(160, 60), [](QPainter& p, const QRectF& r) {
                              // For the 160 by 60 picture the body runs from 2 to 47.6 pixels in
                              // height and the tip goes on to 58. The margin of 2 holds the outer
                              // half of the 3 pixel outline.
                              const QRectF body(r.left() + 2, r.top() + 2, r.width() - 4, r.height() * 0.76);
                              QPainterPath path;
                              path.addRoundedRect(body, r.height() * 0.16, r.height() * 0.16);
                              QPainterPath tip;
                              // The tip starts one pixel inside the body, so the two shapes
                              // overlap and can be merged without a seam.
                              tip.moveTo(r.center().x() - r.height() * 0.14, body.bottom() - 1);
                              tip.lineTo(r.center().x(), r.bottom() - 2);
                              tip.lineTo(r.center().x() + r.height() * 0.14, body.bottom() - 1);
                              tip.closeSubpath();
                              p.setPen(QPen(QColor(60, 60, 60), 3));
                              p.setBrush(QColor(240, 240, 232));
                              // Uniting the paths gives one outline around the whole bubble; drawn
                              // apart, the body's lower edge would cut across the tip.
                              p.drawPath(path.united(tip));
                          }});
    struct PresenceDef {
        const char* name;
        QColor colour;
    };
    for (const PresenceDef& d :
         {PresenceDef{"PresenceAvailable", QColor(40, 200, 60)},
          PresenceDef{"PresenceAway", QColor(240, 170, 20)}, PresenceDef{"PresenceBusy", QColor(220, 40, 40)},
          PresenceDef{"PresenceOffline", QColor(140, 140, 140)},
          PresenceDef{"PresenceOnthephone", QColor(60, 120, 230)}})
        c.pictures.push_back({QLatin1String(d.name), small, [d](QPainter& p, const QRectF& r) {
                                  p.setPen(QPen(Qt::white, 2));
                                  p.setBrush(d.colour);
                                  // The inset of 3 pixels leaves room for the white ring, which
                                  // reaches 1 pixel beyond the ellipse.
                                  p.drawEllipse(r.adjusted(3, 3, -3, -3));
                              }});
    // Faces of the style sheet's push buttons (plain, disabled, checked, pressed).
    struct PushDef {
        const char* name;
        QColor fill, edge;
    };
    for (const PushDef& d : {PushDef{"pushbuttongray", QColor(92, 96, 104), QColor(60, 62, 68)},
                             PushDef{"pushbuttonoffgray", QColor(150, 150, 150), QColor(120, 120, 120)},
                             PushDef{"pushbuttonsel", QColor(40, 150, 70), QColor(24, 100, 44)},
                             PushDef{"pushbuttonselh", QColor(30, 110, 52), QColor(16, 70, 30)}})
        c.pictures.push_back({QLatin1String(d.name), QSize(60, 40), [d](QPainter& p, const QRectF& r) {
                                  p.setPen(QPen(d.edge, 2));
                                  p.setBrush(d.fill);
                                  // An inset of 1 is half the pen's width, so the outline ends
                                  // exactly at the picture's border and no transparent margin is
                                  // left along the straight sides.
                                  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
                              }});
    PlayerPictures(c);
    return c;
}

Collection Product() {
    Collection c{QStringLiteral("VeskKordanel"), QStringLiteral("/"), {}};
    const QColor accent(3, 140, 234);
    c.pictures.push_back({QStringLiteral("About"), QSize(600, 600), [](QPainter& p, const QRectF& r) {
                              QLinearGradient g(r.topLeft(), r.bottomRight());
                              g.setColorAt(0, QColor(18, 32, 52));
                              g.setColorAt(1, QColor(4, 8, 16));
                              p.fillRect(r, g);
                              // A translucent black band darkens the lowest 100 pixels and lets
                              // the gradient shine through.
                              p.fillRect(QRectF(r.left(), r.bottom() - 100, r.width(), 100),
                                         QColor(0, 0, 0, 90));
                          }});
    c.pictures.push_back(
        {QStringLiteral("ButtonAbout"), QSize(150, 200), [accent](QPainter& p, const QRectF& r) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 255, 255, 25));
             p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 18, 18);
             // The mark is 60 pixels high here, which gives letters of 33 pixels; the line below
             // it starts 10 pixels under the mark's rectangle.
             Logo(p, QRectF(r.left() + 8, r.top() + 40, r.width() - 16, 60), accent);
             Text(p, QRectF(r.left(), r.top() + 110, r.width(), 40), QStringLiteral("Kordanel"), 22,
                  Qt::white, false);
         }});
    c.pictures.push_back({QStringLiteral("LogoQRN"), QSize(126, 57), [accent](QPainter& p, const QRectF& r) {
                              p.setPen(QPen(accent, 3));
                              p.setBrush(Qt::NoBrush);
                              p.drawEllipse(QRectF(r.left() + 6, r.top() + 10, 37, 37));
                              // The letter gets the same rectangle as the ring, so centring the
                              // text puts it in the middle of the ring.
                              Text(p, QRectF(r.left() + 6, r.top() + 10, 37, 37), QStringLiteral("Q"), 22,
                                   Qt::white);
                              Text(p, QRectF(r.left() + 46, r.top(), r.width() - 46, r.height()),
                                   QStringLiteral("Quarnell"), 14, Qt::white, false);
                          }});
    c.pictures.push_back(
        {QStringLiteral("LogoScreen"), QSize(320, 458), [accent](QPainter& p, const QRectF& r) {
             p.fillRect(r, Qt::black);
             // The mark and the word are placed from the vertical centre at 229: the mark fills
             // 159 to 239 and the word 249 to 289.
             Logo(p, QRectF(r.left() + 40, r.center().y() - 70, r.width() - 80, 80), accent);
             Text(p, QRectF(r.left(), r.center().y() + 20, r.width(), 40), QStringLiteral("Kordanel"), 30,
                  QColor(220, 220, 220), false);
         }});
    c.pictures.push_back(
        {QStringLiteral("linuxicon"), QSize(256, 256), [accent](QPainter& p, const QRectF& r) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(10, 20, 34));
             p.drawRoundedRect(r.adjusted(8, 8, -8, -8), 48, 48);
             p.setPen(QPen(accent, 16, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             // The coordinates are fixed and fit the 256 pixel picture. Arcs with radii of 40, 80
             // and 120 around (60, 128) reach 180 to the right, or 188 with half the pen, well
             // inside the plate's edge at 248.
             for (int i = 1; i <= 3; ++i) {
                 const qreal rad = 40.0 * i;
                 p.drawArc(QRectF(60 - rad, 128 - rad, 2 * rad, 2 * rad), -50 * 16, 100 * 16);
             }
         }});
    return c;
}

// Builds one theme's pictures. The names are the same for each theme and only the prefix differs,
// which lets VeskSelectTheme change the whole look by pointing the search path elsewhere. A
// picture added here is therefore added to all themes. The closures copy the theme, as the
// caller's one does not live until Write runs.
Collection ThemeSet(const Theme& t) {
    Collection c{t.folder, QLatin1Char('/') + t.folder, {}};
    const QSize button(96, 96), square(64, 64);
    c.pictures.push_back({QStringLiteral("BackGround"), QSize(320, 458), [t](QPainter& p, const QRectF& r) {
                              QLinearGradient g(r.topLeft(), r.bottomLeft());
                              g.setColorAt(0, t.background);
                              g.setColorAt(1, t.backgroundEnd);
                              p.fillRect(r, g);
                          }});
    struct FaceDef {
        const char* name;
        QColor fill;
    };
    // The three states share one outline and differ in fill, so a button keeps its shape when its
    // state changes.
    for (const FaceDef& f :
         {FaceDef{"ButtonOff", t.face}, FaceDef{"ButtonOn", t.on}, FaceDef{"ButtonTrying", t.trying}})
        c.pictures.push_back(
            {QLatin1String(f.name), button, [t, f](QPainter& p, const QRectF& r) { Face(p, r, f.fill, t); }});
    struct CueDef {
        const char* name;
        bool on, mute;
    };
    for (const CueDef& d : {CueDef{"CueOff", false, false}, CueDef{"CueOffMute", false, true},
                            CueDef{"CueOn", true, false}, CueDef{"CueOnMute", true, true}})
        c.pictures.push_back({QLatin1String(d.name), square,
                              [t, d](QPainter& p, const QRectF& r) { Cue(p, r, t, d.on, d.mute); }});
    // The check mark of chosen devices and routed matrix cells.
    c.pictures.push_back({QStringLiteral("Selected"), QSize(48, 48), [t](QPainter& p, const QRectF& r) {
                              p.setPen(QPen(t.on, r.width() / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                              QPolygonF tick;
                              // The points are measured from zero and not from the rectangle's
                              // corner, which holds because Write passes a rectangle at the
                              // origin.
                              tick << QPointF(r.width() * 0.18, r.height() * 0.52)
                                   << QPointF(r.width() * 0.42, r.height() * 0.76)
                                   << QPointF(r.width() * 0.84, r.height() * 0.26);
                              p.drawPolyline(tick);
                          }});
    // Unlike the cue pictures these have no plate: the symbol lies on a transparent ground.
    c.pictures.push_back({QStringLiteral("HeadPhoneOn"), square,
                          [t](QPainter& p, const QRectF& r) { HeadphoneGlyph(p, r, t.glyph, false); }});
    c.pictures.push_back({QStringLiteral("HeadPhoneOff"), square,
                          [t](QPainter& p, const QRectF& r) { HeadphoneGlyph(p, r, t.glyph, true); }});
    c.pictures.push_back({QStringLiteral("Settings"), square,
                          [t](QPainter& p, const QRectF& r) { GearGlyph(p, r, t.glyph); }});
    c.pictures.push_back({QStringLiteral("SliderGroove"), QSize(24, 198), [t](QPainter& p, const QRectF& r) {
                              // The slot is 6 pixels wide and centred, from 9 to 15 in a picture
                              // 24 wide, so the scale marks at 2 to 7 stay clear of it.
                              const QRectF slot(r.center().x() - 3, r.top() + 4, 6, r.height() - 8);
                              p.setPen(QPen(t.faceEdge, 1));
                              p.setBrush(t.backgroundEnd.darker(150));
                              p.drawRoundedRect(slot, 3, 3);
                              p.setPen(QPen(t.glyph, 1));
                              // Eleven marks bound ten equal steps. At a height of 198 they run
                              // from 6 to 192, 18.6 pixels apart.
                              for (int i = 0; i <= 10; ++i) {
                                  const qreal y = r.top() + 6 + (r.height() - 12) * i / 10.0;
                                  p.drawLine(QPointF(r.left() + 2, y), QPointF(r.left() + 7, y));
                              }
                          }});
    c.pictures.push_back({QStringLiteral("SliderKnob"), QSize(24, 36),
                          [t](QPainter& p, const QRectF& r) { Knob(p, r, t, false); }});
    c.pictures.push_back({QStringLiteral("SliderKnobLock"), QSize(24, 36),
                          [t](QPainter& p, const QRectF& r) { Knob(p, r, t, true); }});
    // A small sketch of the live screen in this theme, for the theme choice.
    c.pictures.push_back(
        {QStringLiteral("ScreenShot"), QSize(80, 150), [t](QPainter& p, const QRectF& r) {
             QLinearGradient g(r.topLeft(), r.bottomLeft());
             g.setColorAt(0, t.background);
             g.setColorAt(1, t.backgroundEnd);
             p.fillRect(r, g);
             p.fillRect(QRectF(r.left() + 6, r.top() + 8, r.width() - 12, 34), QColor(0, 0, 0, 120));
             // The buttons are 22 pixels wide and 24 apart, filling 5 to 75 of the 80 pixels. The
             // middle one is shown switched on, so the sketch displays both of the theme's fills.
             for (int i = 0; i < 3; ++i)
                 Face(p, QRectF(r.left() + 5 + i * 24, r.bottom() - 30, 22, 22), i == 1 ? t.on : t.face, t);
             // The two knobs stand at different heights, 60 and 70 pixels down, like faders set to
             // different values.
             Knob(p, QRectF(r.left() + 12, r.top() + 60, 14, 24), t, false);
             Knob(p, QRectF(r.right() - 26, r.top() + 70, 14, 24), t, false);
             // A light frame: the dark sketch would melt into the dark look's page.
             p.setPen(QPen(QColor(200, 200, 200), 2));
             // Knob leaves its gradient brush on the painter; without this line the frame's
             // rectangle would be filled and cover the sketch.
             p.setBrush(Qt::NoBrush);
             p.drawRect(r.adjusted(1, 1, -1, -1));
         }});
    return c;
}

// The values follow the order of Theme's fields: folder, the two background colours, face, its
// edge, on, trying, glyph, accent and the raised flag. The list's order decides only the order of
// writing; a theme's number comes from VeskThemeFolder, so a new theme needs an entry in both
// places.
std::vector<Theme> Themes() {
    return {
        {QStringLiteral("classic"), QColor(28, 34, 44), QColor(8, 10, 14), QColor(70, 78, 92),
         QColor(20, 22, 28), QColor(40, 170, 70), QColor(230, 160, 30), QColor(235, 235, 235),
         QColor(3, 140, 234), false},
        {QStringLiteral("VESKLive-grey"), QColor(96, 96, 100), QColor(52, 52, 56), QColor(128, 128, 132),
         QColor(40, 40, 44), QColor(60, 180, 90), QColor(235, 170, 40), QColor(250, 250, 250),
         QColor(200, 200, 200), false},
        {QStringLiteral("VESKLive-gold"), QColor(60, 46, 22), QColor(20, 14, 6), QColor(150, 118, 52),
         QColor(60, 44, 16), QColor(251, 209, 122), QColor(230, 120, 40), QColor(255, 244, 220),
         QColor(251, 209, 122), false},
        {QStringLiteral("VESKLive-grey3D"), QColor(110, 110, 116), QColor(44, 44, 48), QColor(120, 120, 126),
         QColor(30, 30, 34), QColor(60, 190, 100), QColor(240, 175, 45), QColor(250, 250, 250),
         QColor(3, 140, 234), true},
    };
}

// Paints a collection's pictures into images/<name>/ and lists them in <name>.qrc beside that
// folder. It answers false as soon as a folder, the list or a picture cannot be written; the files
// written up to then stay.
bool Write(const QString& folder, const Collection& c) {
    const QString dir = folder + QStringLiteral("/images/") + c.name;
    // mkpath also succeeds when the folder is already there, so a repeated run into the same
    // output folder works and overwrites the pictures.
    if (!QDir().mkpath(dir)) return false;
    QFile qrc(folder + QLatin1Char('/') + c.name + QStringLiteral(".qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // The stream is declared after the file and so is destroyed first, which flushes its text
    // while the file is still open.
    QTextStream out(&qrc);
    // The names and the prefix go into the XML as they are, so they must not contain quotes, angle
    // brackets or ampersands.
    out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"" << c.prefix << "\">\n";
    for (const Picture& pic : c.pictures) {
        QImage image(pic.size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; without this fill, leftovers would show wherever
        // the picture paints nothing.
        image.fill(Qt::transparent);
        {
            // The block ends the painter before the image is saved. Each picture gets a new
            // painter, so a pen, brush or rotation left behind by one cannot reach the next.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            pic.paint(p, QRectF(QPointF(0, 0), QSizeF(pic.size)));
        }
        const QString file = dir + QLatin1Char('/') + pic.name + QStringLiteral(".png");
        if (!image.save(file, "PNG")) return false;
        // The path is relative to the .qrc file's own folder. The alias drops the folder and the
        // .png ending, so the program asks for ":/Menu" and not for
        // ":/images/CommonImages/Menu.png".
        out << "    <file alias=\"" << pic.name << "\">images/" << c.name << '/' << pic.name
            << ".png</file>\n";
    }
    out << "</qresource>\n</RCC>\n";
    return true;
}

}  // namespace

// The station chooser's pictures: the access-code lock, the unsupported-codec cross, the search
// and clear glyphs of the filter and the station fallback logo.
void AddChooserPictures(Collection& c) {
    const QSize small(32, 32);
    c.pictures.push_back({QStringLiteral("PinCoded"), small, [](QPainter& p, const QRectF& r) {
                              const QColor gold(230, 180, 40);
                              p.setPen(QPen(gold, r.width() / 10));
                              p.setBrush(Qt::NoBrush);
                              p.drawArc(QRectF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.1,
                                               r.width() * 0.4, r.height() * 0.45),
                                        0, 180 * 16);
                              p.setPen(Qt::NoPen);
                              p.setBrush(gold);
                              p.drawRoundedRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.4,
                                                       r.width() * 0.6, r.height() * 0.5),
                                                3, 3);
                          }});
    c.pictures.push_back({QStringLiteral("Cross"), small, [](QPainter& p, const QRectF& r) {
                              p.setPen(QPen(QColor(220, 40, 40), r.width() / 7, Qt::SolidLine, Qt::RoundCap));
                              // The inset of 6 pixels is more than the round stroke ends need,
                              // about 2.3 pixels at this size, so they are not cut off.
                              const QRectF in = r.adjusted(6, 6, -6, -6);
                              p.drawLine(in.topLeft(), in.bottomRight());
                              p.drawLine(in.topRight(), in.bottomLeft());
                          }});
    // The filter's magnifier and clear button lie on the dialog's own grey, dark or light with the
    // look: light shapes with a dark rim stand out on both.
    c.pictures.push_back(
        {QStringLiteral("Search"), small, Rimmed([](QPainter& p, const QRectF& r) {
             p.setPen(QPen(QColor(235, 235, 235), r.width() / 10, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(r.left() + 5, r.top() + 5, r.width() * 0.5, r.height() * 0.5));
             // The lens is a circle around (13, 13) with a radius of 8, whose rim meets the
             // diagonal at about 18.7. The handle starts at 19.8, and its round end closes the
             // small gap.
             p.drawLine(QPointF(r.left() + r.width() * 0.62, r.top() + r.height() * 0.62),
                        QPointF(r.right() - 5, r.bottom() - 5));
         })});
    c.pictures.push_back({QStringLiteral("EditClear"), small, Rimmed([](QPainter& p, const QRectF& r) {
                              p.setPen(Qt::NoPen);
                              p.setBrush(QColor(220, 220, 220));
                              // The disc alone gives the shape that Rimmed outlines. The cross
                              // lies inside it as opaque dark strokes, so it leaves no holes
                              // through which the ground could show.
                              p.drawEllipse(r.adjusted(3, 3, -3, -3));
                              p.setPen(QPen(QColor(40, 40, 44), r.width() / 10, Qt::SolidLine, Qt::RoundCap));
                              const QRectF in = r.adjusted(11, 11, -11, -11);
                              p.drawLine(in.topLeft(), in.bottomRight());
                              p.drawLine(in.topRight(), in.bottomLeft());
                          })});
    c.pictures.push_back({QStringLiteral("Logo"), QSize(48, 48), [](QPainter& p, const QRectF& r) {
                              p.setPen(Qt::NoPen);
                              p.setBrush(QColor(3, 140, 234));
                              p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 8, 8);
                              Text(p, r, QStringLiteral("V"), r.height() * 0.6, Qt::white);
                          }});
}

// The editor's transport and zoom symbols, drawn light on the dark push-button faces, and the
// green face of a kick button that moves a marker.
// Check box and radio button indicators of the two looks: the same shapes, only the colours
// differ (a dark field with a white mark, or a white field with a near-black mark), each plain
// and disabled. The looks' style sheets name them; the indicator size comes from the base sheet.
void AddIndicatorPictures(Collection& c) {
    const QSize size(32, 32);
    struct Ink {
        const char* look;
        // The first three colours are for the enabled state and the three ending in Off for the
        // disabled one; Off here does not mean unchecked.
        QColor field, edge, mark, fieldOff, edgeOff, markOff;
    };
    const Ink inks[] = {{"Dark", QColor(0, 0, 0), QColor(200, 200, 200), QColor(255, 255, 255),
                         QColor(42, 42, 46), QColor(110, 110, 110), QColor(150, 150, 150)},
                        {"Light", QColor(255, 255, 255), QColor(80, 80, 80), QColor(16, 16, 16),
                         QColor(228, 228, 228), QColor(160, 160, 160), QColor(130, 130, 130)}};
    // Two looks, enabled or disabled, on or off, and two shapes make 16 pictures. Their names are
    // put together from these parts, such as CheckDarkOn or RadioLightOffDisabled, so a changed
    // part has to be changed in the style sheets too.
    for (const Ink& ink : inks) {
        for (const bool enabled : {true, false}) {
            const QColor field = enabled ? ink.field : ink.fieldOff;
            const QColor edge = enabled ? ink.edge : ink.edgeOff;
            const QColor mark = enabled ? ink.mark : ink.markOff;
            const QString tail = enabled ? QString() : QStringLiteral("Disabled");
            for (const bool on : {false, true}) {
                const QString state = on ? QStringLiteral("On") : QStringLiteral("Off");
                c.pictures.push_back({QStringLiteral("Check%1%2%3").arg(QLatin1String(ink.look), state, tail),
                                      size, [=](QPainter& p, const QRectF& r) {
                                          p.setPen(QPen(edge, 3));
                                          p.setBrush(field);
                                          // The inset is half of the 3 pixel outline, which
                                          // therefore just fits into the picture.
                                          p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
                                          // An unchecked box ends here with its field and edge;
                                          // only the checked state goes on to the mark.
                                          if (!on) return;
                                          p.setPen(QPen(mark, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                                          p.setBrush(Qt::NoBrush);
                                          p.drawPolyline(
                                              QPolygonF({QPointF(r.width() * 0.24, r.height() * 0.52),
                                                         QPointF(r.width() * 0.43, r.height() * 0.72),
                                                         QPointF(r.width() * 0.78, r.height() * 0.28)}));
                                      }});
                c.pictures.push_back({QStringLiteral("Radio%1%2%3").arg(QLatin1String(ink.look), state, tail),
                                      size, [=](QPainter& p, const QRectF& r) {
                                          p.setPen(QPen(edge, 3));
                                          p.setBrush(field);
                                          p.drawEllipse(r.adjusted(1.5, 1.5, -1.5, -1.5));
                                          if (!on) return;
                                          p.setPen(Qt::NoPen);
                                          p.setBrush(mark);
                                          // Insets of 0.28 on each side leave a dot 44 % as wide
                                          // as the picture, about 14 of 32 pixels.
                                          p.drawEllipse(r.adjusted(r.width() * 0.28, r.height() * 0.28,
                                                                   -r.width() * 0.28, -r.height() * 0.28));
                                      }});
            }
        }
    }
}

// Scroll bar arrows: a plain triangle per direction, light for the dark look's dark grooves,
// dark for the light look's light ones, and near black for the editor's overview strip. The
// looks' style sheets name them; their size comes from the base sheet.
void AddScrollArrowPictures(Collection& c) {
    const QSize size(32, 32);
    struct Ink {
        const char* name;
        QColor colour;
    };
    const Ink inks[] = {
        {"Dark", QColor(208, 208, 208)}, {"Light", QColor(64, 64, 64)}, {"Strip", QColor(26, 26, 26)}};
    struct Way {
        const char* name;
        int turns;  // quarter turns from pointing up
    };
    const Way ways[] = {{"Up", 0}, {"Right", 1}, {"Down", 2}, {"Left", 3}};
    // Three colours by four directions make 12 pictures, named like ScrollDarkUp or
    // ScrollStripLeft.
    for (const Ink& ink : inks)
        for (const Way& way : ways)
            c.pictures.push_back(
                {QStringLiteral("Scroll%1%2").arg(QLatin1String(ink.name), QLatin1String(way.name)), size,
                 [ink, way](QPainter& p, const QRectF& r) {
                     // Moving the origin to the centre first makes the arrow turn about its
                     // middle; otherwise it would swing about the corner and out of the picture.
                     // The change is not undone, which is harmless because Write gives each
                     // picture its own painter.
                     p.translate(r.center());
                     // The y axis points down, so a positive angle turns clockwise and one quarter
                     // turn takes the arrow from up to right.
                     p.rotate(90.0 * way.turns);
                     // At 32 pixels this is 16, so the farthest corners lie 12.8 pixels to the
                     // side and 6.4 below the centre. All are within 16 of it on both axes, so the
                     // arrow fits in each of the four directions.
                     const qreal h = r.height() * 0.5;
                     p.setPen(Qt::NoPen);
                     p.setBrush(ink.colour);
                     p.drawPolygon(QPolygonF(
                         {QPointF(0, -h * 0.55), QPointF(h * 0.8, h * 0.4), QPointF(-h * 0.8, h * 0.4)}));
                 }});
}

void AddEditorPictures(Collection& c) {
    const QSize small(32, 32);
    const QColor ink(235, 235, 235);
    // left is the x of the upright base and right the x of the tip. Passing a base greater than
    // the tip turns the triangle round, which is how the backward symbols are made.
    auto triangle = [](QPainter& p, const QRectF& r, qreal left, qreal right) {
        const qreal mid = r.center().y();
        const qreal half = r.height() * 0.28;
        p.drawPolygon(QPolygonF({QPointF(left, mid - half), QPointF(right, mid), QPointF(left, mid + half)}));
    };
    auto bar = [](QPainter& p, const QRectF& r, qreal x) {
        p.drawRect(QRectF(x, r.top() + r.height() * 0.22, r.width() * 0.08, r.height() * 0.56));
    };
    // Adds a 32 pixel symbol with a dark rim, its pen off and its brush set to the light ink
    // before the drawing runs. This lambda may hold the collection by reference because it is
    // called at once; the stored closure copies ink and draw, as it runs later in Write.
    auto symbol = [&](const char* name, std::function<void(QPainter&, const QRectF&)> draw) {
        c.pictures.push_back({QLatin1String(name), small, Rimmed([ink, draw](QPainter& p, const QRectF& r) {
                                  p.setPen(Qt::NoPen);
                                  p.setBrush(ink);
                                  draw(p, r);
                              })});
    };
    // The symbols below measure x from this fixed width, starting at zero. That fits because
    // Rimmed hands them a rectangle at the origin of the picture's own size.
    const qreal w = small.width();
    // The first tip touches the base of the second triangle at the middle, so the pair reads as
    // one double arrow.
    symbol("EditFFwd", [=](QPainter& p, const QRectF& r) {
        triangle(p, r, w * 0.18, w * 0.5);
        triangle(p, r, w * 0.5, w * 0.82);
    });
    symbol("EditRew", [=](QPainter& p, const QRectF& r) {
        triangle(p, r, w * 0.82, w * 0.5);
        triangle(p, r, w * 0.5, w * 0.18);
    });
    // The bar starts 0.02 of the width behind the tip. EditPrevious keeps the same gap on the
    // other side, which makes the two mirror images.
    symbol("EditNext", [=](QPainter& p, const QRectF& r) {
        triangle(p, r, w * 0.22, w * 0.66);
        bar(p, r, w * 0.68);
    });
    symbol("EditPrevious", [=](QPainter& p, const QRectF& r) {
        bar(p, r, w * 0.24);
        triangle(p, r, w * 0.78, w * 0.34);
    });
    symbol("EditKickFwd", [=](QPainter& p, const QRectF& r) { triangle(p, r, w * 0.36, w * 0.66); });
    symbol("EditKickBack", [=](QPainter& p, const QRectF& r) { triangle(p, r, w * 0.64, w * 0.34); });
    // The upright on the left with two arms to the right forms an opening bracket from 0.3 to 0.7
    // of the width. EditSetEnd keeps the arms and moves the upright to the right, where it ends at
    // 0.7, to form the closing one.
    symbol("EditSetStart", [=](QPainter& p, const QRectF& r) {
        bar(p, r, w * 0.3);
        p.drawRect(QRectF(w * 0.3, r.top() + r.height() * 0.22, w * 0.4, r.height() * 0.08));
        p.drawRect(QRectF(w * 0.3, r.top() + r.height() * 0.70, w * 0.4, r.height() * 0.08));
    });
    symbol("EditSetEnd", [=](QPainter& p, const QRectF& r) {
        bar(p, r, w * 0.62);
        p.drawRect(QRectF(w * 0.3, r.top() + r.height() * 0.22, w * 0.4, r.height() * 0.08));
        p.drawRect(QRectF(w * 0.3, r.top() + r.height() * 0.70, w * 0.4, r.height() * 0.08));
    });
    auto magnifier = [ink](QPainter& p, const QRectF& r, bool plus) {
        // symbol has set a filled brush and no pen, which suits solid shapes; the lens needs the
        // opposite, so both are changed here.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, r.width() / 12, Qt::SolidLine, Qt::RoundCap));
        const QRectF lens(r.left() + 5, r.top() + 5, r.width() * 0.55, r.height() * 0.55);
        p.drawEllipse(lens);
        p.drawLine(QPointF(lens.right() - 1, lens.bottom() - 1), QPointF(r.right() - 5, r.bottom() - 5));
        const QPointF m = lens.center();
        // Half the length of a sign's stroke: the lens is 17.6 pixels wide, so each stroke is 8.8
        // long and stays inside it.
        const qreal d = lens.width() * 0.25;
        p.drawLine(QPointF(m.x() - d, m.y()), QPointF(m.x() + d, m.y()));
        if (plus) p.drawLine(QPointF(m.x(), m.y() - d), QPointF(m.x(), m.y() + d));
    };
    symbol("EditZoomIn", [=](QPainter& p, const QRectF& r) { magnifier(p, r, true); });
    symbol("EditZoomOut", [=](QPainter& p, const QRectF& r) { magnifier(p, r, false); });
    // Same size, inset and rounding as the push-button faces in Common, so it can replace one of
    // them without a change of shape.
    c.pictures.push_back({QStringLiteral("pushbuttongreen"), QSize(60, 40), [](QPainter& p, const QRectF& r) {
                              p.setPen(QPen(QColor(24, 100, 44), 2));
                              p.setBrush(QColor(60, 170, 80));
                              p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
                          }});
}

// The chooser's phonebook pictures of one theme: an address book, the local phonebook and the
// web links.
void AddChooserThemePictures(Collection& c, const Theme& t) {
    const QSize small(32, 32);
    // Draws a book in the theme's colours: a cover, a 4 pixel spine in the accent colour along its
    // left edge, and one sign on the cover that tells the books apart. The spine is painted after
    // the cover, or it would be hidden.
    auto book = [t](QPainter& p, const QRectF& r, const QString& mark) {
        p.setPen(QPen(t.faceEdge, 1));
        p.setBrush(t.face);
        p.drawRoundedRect(r.adjusted(5, 3, -5, -3), 3, 3);
        p.fillRect(QRectF(r.left() + 5, r.top() + 3, 4, r.height() - 6), t.accent);
        Text(p, r.adjusted(8, 3, -5, -3), mark, r.height() * 0.4, t.glyph);
    };
    c.pictures.push_back({QStringLiteral("AddressBook"), small,
                          [book](QPainter& p, const QRectF& r) { book(p, r, QStringLiteral("@")); }});
    // The escape stands for the Unicode house sign; written this way it does not depend on the
    // source file's encoding.
    c.pictures.push_back({QStringLiteral("Generic"), small,
                          [book](QPainter& p, const QRectF& r) { book(p, r, QStringLiteral("\u2302")); }});
    c.pictures.push_back({QStringLiteral("URI"), small, [t](QPainter& p, const QRectF& r) {
                              p.setPen(QPen(t.accent, r.width() / 14));
                              p.setBrush(Qt::NoBrush);
                              const QRectF g = r.adjusted(4, 4, -4, -4);
                              p.drawEllipse(g);
                              // A globe is made of the circle, this ellipse at 40 % of its width
                              // as the meridians, and a level line as the equator.
                              p.drawEllipse(g.adjusted(g.width() * 0.3, 0, -g.width() * 0.3, 0));
                              p.drawLine(QPointF(g.left(), g.center().y()),
                                         QPointF(g.right(), g.center().y()));
                          }});
}

// Gathers the collections first and paints nothing until Write runs over them. Returns 0 when all
// are written, 1 when one fails, which also ends the loop, and 2 when no output folder was given.
int main(int argc, char* argv[]) {
    // Qt reads this variable while the application object is built, so it must be set before that.
    // The offscreen platform lets the tool run on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Drawing text needs Qt's font system, which comes with QGuiApplication and not with the plain
    // core application.
    QGuiApplication app(argc, argv);
    // Checked after Qt has taken its own options out of argc and argv, so what is left to count
    // are the tool's arguments.
    if (argc < 2) {
        fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    std::vector<Collection> all = {Common(), Product()};
    // The next four calls extend the common collection, which front() finds because it was put
    // first in the list above; another order there would send these pictures elsewhere.
    AddChooserPictures(all.front());
    AddEditorPictures(all.front());
    AddIndicatorPictures(all.front());
    AddScrollArrowPictures(all.front());
    for (const Theme& t : Themes()) {
        all.push_back(ThemeSet(t));
        // back() is the collection pushed on the line before, so the two calls must stay together
        // and in this order.
        AddChooserThemePictures(all.back(), t);
    }
    for (const Collection& c : all) {
        if (!Write(folder, c)) {
            fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(c.name));
            return 1;
        }
    }
    return 0;
}
