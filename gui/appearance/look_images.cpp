#include "gui/appearance/look_images.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QResource>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace orbilune {
namespace {

// The hash Qt's resource tree keeps beside every name, so that a lookup compares numbers first.
quint32 NameHash(const QString& name)
{
    quint32 h = 0;
    for (const QChar c : name) {
        h = (h << 4) + c.unicode();
        h ^= (h & 0xf0000000u) >> 23;
        h &= 0x0fffffffu;
    }
    return h;
}

void Put16(QByteArray& out, quint32 value)
{
    out.append(static_cast<char>((value >> 8) & 0xff));
    out.append(static_cast<char>(value & 0xff));
}

void Put32(QByteArray& out, quint32 value)
{
    Put16(out, value >> 16);
    Put16(out, value & 0xffff);
}

// One folder of files in the binary form of Qt's resource data, version 1: a header ("qres",
// the version and the offsets of the three parts), the tree of 14-byte nodes (the folder, then
// its files sorted by name hash, as the lookup searches them by halving), the names (length,
// hash, UTF-16 big-endian) and the contents (length, bytes, stored uncompressed).
QByteArray ResourceData(std::vector<std::pair<QString, QByteArray>> files)
{
    std::stable_sort(
        files.begin(), files.end(), [](const auto& a, const auto& b) { return NameHash(a.first) < NameHash(b.first); });
    QByteArray names;
    QByteArray contents;
    QByteArray tree;
    Put32(tree, 0);     // the folder's own name is never read
    Put16(tree, 0x02);  // a folder
    Put32(tree, static_cast<quint32>(files.size()));
    Put32(tree, 1);  // its first child is the node after it
    for (const auto& [name, bytes] : files) {
        Put32(tree, static_cast<quint32>(names.size()));
        Put16(tree, 0);  // a file
        Put16(tree, QLocale::AnyTerritory);
        Put16(tree, QLocale::C);  // the version for every locale
        Put32(tree, static_cast<quint32>(contents.size()));
        Put16(names, static_cast<quint32>(name.size()));
        Put32(names, NameHash(name));
        for (const QChar c : name)
            Put16(names, c.unicode());
        Put32(contents, static_cast<quint32>(bytes.size()));
        contents.append(bytes);
    }
    constexpr quint32 kHeader = 20;
    QByteArray data("qres");
    Put32(data, 1);
    Put32(data, kHeader);
    Put32(data, kHeader + static_cast<quint32>(tree.size()));
    Put32(data, kHeader + static_cast<quint32>(tree.size() + contents.size()));
    return data + tree + contents + names;
}

// Stored without compression (quality 100): a few kilobytes that are written and read once at
// start, where deflating them would cost more time than it saves room.
QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 100);
    return bytes;
}

// A transparent picture of `size` logical pixels at `scale`, painted in logical coordinates.
QImage Paint(QSize size, int scale, const std::function<void(QPainter&)>& draw)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

QImage Arrow(const QColor& ink, int scale)
{
    return Paint(QSize(9, 6), scale, [&](QPainter& p) {
        QPainterPath triangle;
        triangle.moveTo(0.5, 0.5);
        triangle.lineTo(8.5, 0.5);
        triangle.lineTo(4.5, 5.5);
        triangle.closeSubpath();
        p.fillPath(triangle, ink);
    });
}

QImage Check(const QColor& ink, int scale)
{
    return Paint(QSize(9, 9), scale, [&](QPainter& p) {
        p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(1.5, 4.5), QPointF(3.7, 7.0), QPointF(7.7, 1.8)}));
    });
}

QImage Dot(const QColor& ink, int scale)
{
    return Paint(QSize(7, 7), scale, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QRectF(0.5, 0.5, 6, 6));
    });
}

}  // namespace

QString LookImageFolder(const QString& look, const LookInks& inks)
{
    const QString folder = QStringLiteral("/orbilune-look/") + look;
    // The resource system reads the data where it lies: it stays here while the program runs.
    static std::map<QString, QByteArray> registered;
    if (!registered.contains(look)) {
        const std::vector<std::pair<QString, std::function<QImage(int)>>> pictures = {
            {QStringLiteral("down-arrow"), [&](int s) { return Arrow(inks.arrow, s); }},
            {QStringLiteral("down-arrow-field"), [&](int s) { return Arrow(inks.fieldArrow, s); }},
            {QStringLiteral("down-arrow-disabled"), [&](int s) { return Arrow(inks.disabledArrow, s); }},
            {QStringLiteral("check"), [&](int s) { return Check(inks.mark, s); }},
            {QStringLiteral("check-disabled"), [&](int s) { return Check(inks.disabledMark, s); }},
            {QStringLiteral("dot"), [&](int s) { return Dot(inks.dot, s); }},
            {QStringLiteral("dot-disabled"), [&](int s) { return Dot(inks.disabledMark, s); }},
        };
        std::vector<std::pair<QString, QByteArray>> files;
        for (const auto& [name, paint] : pictures) {
            files.emplace_back(name + QStringLiteral(".png"), Png(paint(1)));
            files.emplace_back(name + QStringLiteral("@2x.png"), Png(paint(2)));
        }
        const QByteArray& data = registered[look] = ResourceData(std::move(files));
        QResource::registerResource(reinterpret_cast<const uchar*>(data.constData()), folder);
    }
    return QLatin1Char(':') + folder;
}

}  // namespace orbilune
