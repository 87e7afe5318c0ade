// Draws the twelve sign pictures (123 x 92 JPEG: the sign's figure in a light colour on a dark
// night sky, its name beneath) and the program icon. Run it after changing a drawing and commit
// what it writes:
//
//   build/tools/make_pictures <repository>
//
// It writes core/horoscope/pictures/<Sign>.jpg and gui/main/icons/orbilune.png (256 x 256),
// orbilune-48.png and orbilune-128.png.

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Each figure in a 100 x 100 box, y downwards.
QPainterPath Figure(int sign)
{
    QPainterPath p;
    switch (sign) {
    case 1:  // the ram: two horns curling out of one stem
        p.moveTo(50, 92);
        p.lineTo(50, 42);
        p.cubicTo(48, 10, 12, 4, 12, 32);
        p.moveTo(50, 42);
        p.cubicTo(52, 10, 88, 4, 88, 32);
        break;
    case 2:  // the bull: a head and its horns
        p.addEllipse(QPointF(50, 64), 24, 24);
        p.moveTo(12, 12);
        p.cubicTo(18, 44, 82, 44, 88, 12);
        break;
    case 3:  // the twins: two pillars joined above and below
        p.moveTo(36, 24);
        p.lineTo(36, 76);
        p.moveTo(64, 24);
        p.lineTo(64, 76);
        p.moveTo(16, 14);
        p.quadTo(50, 32, 84, 14);
        p.moveTo(16, 86);
        p.quadTo(50, 68, 84, 86);
        break;
    case 4:  // the crab: two claws turning round each other
        p.addEllipse(QPointF(30, 38), 12, 12);
        p.moveTo(30, 26);
        p.cubicTo(50, 10, 78, 14, 90, 34);
        p.addEllipse(QPointF(70, 62), 12, 12);
        p.moveTo(70, 74);
        p.cubicTo(50, 90, 22, 86, 10, 66);
        break;
    case 5:  // the lion: the mane curling into a tail
        p.addEllipse(QPointF(28, 64), 14, 14);
        p.moveTo(40, 56);
        p.cubicTo(30, 20, 72, 2, 74, 34);
        p.cubicTo(76, 58, 56, 68, 64, 82);
        p.cubicTo(70, 92, 84, 90, 90, 80);
        break;
    case 6:  // the maiden: three strokes, the last one looped
        p.moveTo(12, 28);
        p.lineTo(12, 84);
        p.moveTo(12, 40);
        p.cubicTo(14, 18, 34, 18, 34, 40);
        p.lineTo(34, 84);
        p.moveTo(34, 40);
        p.cubicTo(36, 18, 58, 18, 58, 40);
        p.lineTo(58, 70);
        p.cubicTo(58, 94, 88, 90, 86, 66);
        p.cubicTo(84, 48, 64, 56, 62, 92);
        break;
    case 7:  // the scales: the beam over the balanced pans
        p.moveTo(12, 80);
        p.lineTo(88, 80);
        p.moveTo(12, 62);
        p.lineTo(34, 62);
        p.cubicTo(22, 26, 78, 26, 66, 62);
        p.lineTo(88, 62);
        break;
    case 8:  // the scorpion: three strokes and the sting
        p.moveTo(10, 28);
        p.lineTo(10, 80);
        p.moveTo(10, 40);
        p.cubicTo(12, 18, 32, 18, 32, 40);
        p.lineTo(32, 80);
        p.moveTo(32, 40);
        p.cubicTo(34, 18, 56, 18, 56, 40);
        p.lineTo(56, 70);
        p.quadTo(58, 84, 74, 84);
        p.lineTo(90, 84);
        p.moveTo(80, 74);
        p.lineTo(90, 84);
        p.lineTo(80, 94);
        break;
    case 9:  // the archer: an arrow on its flight
        p.moveTo(16, 84);
        p.lineTo(84, 16);
        p.moveTo(56, 16);
        p.lineTo(84, 16);
        p.lineTo(84, 44);
        p.moveTo(30, 44);
        p.lineTo(56, 70);
        break;
    case 10:  // the sea-goat: the horned head and the fish's tail
        p.moveTo(8, 26);
        p.quadTo(18, 18, 22, 34);
        p.lineTo(30, 80);
        p.lineTo(42, 34);
        p.cubicTo(48, 14, 62, 26, 58, 52);
        p.cubicTo(54, 84, 92, 86, 88, 62);
        p.cubicTo(84, 42, 60, 52, 58, 72);
        p.cubicTo(54, 90, 40, 94, 32, 88);
        break;
    case 11:  // the water-bearer: two running waves
        for (int row = 0; row < 2; ++row) {
            const double y = 38 + row * 26;
            p.moveTo(8, y);
            for (int k = 0; k < 6; ++k)
                p.lineTo(8 + (k + 1) * 14, k % 2 == 0 ? y - 12 : y);
        }
        break;
    case 12:  // the fishes: two swimming apart, tied by a cord
        p.moveTo(24, 12);
        p.cubicTo(46, 34, 46, 66, 24, 88);
        p.moveTo(76, 12);
        p.cubicTo(54, 34, 54, 66, 76, 88);
        p.moveTo(16, 50);
        p.lineTo(84, 50);
        break;
    }
    return p;
}

const char* const kFileNames[12] = {"Aries",
                                    "Taurus",
                                    "Gemini",
                                    "Cancer",
                                    "Leo",
                                    "Virgo",
                                    "Libra",
                                    "Scorpio",
                                    "Sagittarius",
                                    "Capricornus",
                                    "Aquarius",
                                    "Pisces"};
const char* const kRussianNames[12] = {
    "Овен", "Телец", "Близнецы", "Рак", "Лев", "Дева", "Весы", "Скорпион", "Стрелец", "Козерог", "Водолей", "Рыбы"};

// A night sky with a few stars, the same for the same seed.
void PaintSky(QPainter& painter, const QRectF& area, unsigned seed)
{
    QRadialGradient sky(area.center(), area.width() * 0.75);
    sky.setColorAt(0.0, QColor(28, 40, 84));
    sky.setColorAt(1.0, QColor(6, 9, 24));
    painter.fillRect(area, sky);
    unsigned state = seed * 2654435761u + 12345u;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 8) & 0xFFFF;
    };
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        const double x = area.left() + next() % 1000 * area.width() / 1000.0;
        const double y = area.top() + next() % 1000 * area.height() / 1000.0;
        const int glow = 90 + static_cast<int>(next() % 140);
        painter.setBrush(QColor(220, 228, 255, glow));
        painter.drawEllipse(QPointF(x, y), 0.6 + next() % 3 * 0.25, 0.6 + next() % 3 * 0.25);
    }
}

void StrokeGlowing(QPainter& painter, const QPainterPath& path, double width, const QColor& colour)
{
    painter.setBrush(Qt::NoBrush);
    for (int layer = 3; layer >= 1; --layer) {
        QColor halo = colour;
        halo.setAlpha(28);
        painter.setPen(QPen(halo, width + layer * 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

bool SignPicture(int sign, const QString& path)
{
    QImage image(123, 92, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintSky(painter, image.rect(), static_cast<unsigned>(sign));

    const QColor ivory(246, 236, 200);
    painter.save();
    painter.translate(123 / 2.0 - 30, 4);
    painter.scale(0.6, 0.6);
    StrokeGlowing(painter, Figure(sign), 7.0, ivory);
    painter.restore();

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    painter.setFont(font);
    painter.setPen(QColor(200, 206, 230));
    painter.drawText(QRectF(0, 72, 123, 18), Qt::AlignCenter, QString::fromUtf8(kRussianNames[sign - 1]).toUpper());
    painter.end();
    return image.save(path, "JPEG", 92);
}

// A crescent moon on its orbit, with one star: the program's mark.
bool Icon(const QString& path)
{
    const int size = 256;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(QRectF(8, 8, size - 16, size - 16));
    painter.setClipPath(disc);
    PaintSky(painter, QRectF(0, 0, size, size), 99);
    painter.setClipping(false);
    painter.setPen(QPen(QColor(120, 140, 210), 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(8, 8, size - 16, size - 16));

    QPainterPath moon;
    moon.addEllipse(QPointF(118, 128), 72, 72);
    QPainterPath bite;
    bite.addEllipse(QPointF(150, 108), 64, 64);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(246, 236, 200));
    painter.drawPath(moon.subtracted(bite));

    painter.setPen(QPen(QColor(246, 236, 200, 170), 5, Qt::DashLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(36, 150, 184, 58));

    QPainterPath star;
    const QPointF c(190, 78);
    for (int k = 0; k < 8; ++k) {
        const double r = k % 2 == 0 ? 26.0 : 7.0;
        const double a = k * 3.14159265358979 / 4;
        const QPointF pt(c.x() + r * std::sin(a), c.y() - r * std::cos(a));
        k == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 246, 214));
    painter.drawPath(star);
    painter.end();
    return image.save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <repository>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (int sign = 1; sign <= 12; ++sign)
        ok = SignPicture(sign,
                         root + QStringLiteral("/core/horoscope/pictures/") + QLatin1String(kFileNames[sign - 1]) +
                             QStringLiteral(".jpg")) &&
             ok;
    ok = Icon(root + QStringLiteral("/gui/main/icons/orbilune.png")) && ok;
    // The smaller sizes a desktop menu asks for, scaled down from the drawing.
    const QImage icon(root + QStringLiteral("/gui/main/icons/orbilune.png"));
    for (int size : {48, 128}) {
        ok = icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                 .save(root + QStringLiteral("/gui/main/icons/orbilune-%1.png").arg(size), "PNG") &&
             ok;
    }
    if (!ok)
        std::fprintf(stderr, "make_pictures: a picture could not be written\n");
    return ok ? 0 : 1;
}
