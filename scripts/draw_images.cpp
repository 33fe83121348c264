// Draws Morvaline's four images (logo, banner, maker's logo, open-folder icon) into a directory.
// Usage: draw_images [output-directory]   (default: the current directory)
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cstdio>

namespace {

const QColor deepTeal(0x0f, 0x4c, 0x4a);
const QColor teal(0x1b, 0x6f, 0x69);
const QColor seaGreen(0x2e, 0x8b, 0x7a);
const QColor mint(0xbf, 0xe8, 0xd6);
const QColor reedGold(0xe6, 0xc2, 0x5c);

QFont dejaVu(int pixelSize, bool bold, qreal letterSpacing = 0) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Text as a path whose ink box is centred on the given point: exact, whatever the font metrics.
QPainterPath centredText(const QString &text, const QFont &font, QPointF centre) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.translated(centre - path.boundingRect().center());
}

QPainter *begin(QPainter &painter, QImage &image) {
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    return &painter;
}

// A gentle wave across [x0, x1] around height y.
QPainterPath wave(qreal x0, qreal x1, qreal y, qreal amplitude, qreal period) {
    QPainterPath path(QPointF(x0, y));
    for (qreal x = x0; x < x1; x += period) {
        path.cubicTo(x + period / 4, y - amplitude, x + period / 4, y - amplitude, x + period / 2,
                     y);
        path.cubicTo(x + 3 * period / 4, y + amplitude, x + 3 * period / 4, y + amplitude,
                     x + period, y);
    }
    return path;
}

// Three reeds with cattail heads rising out of two waves, filling a box of the given size.
void drawMarshMark(QPainter &p, const QRectF &box) {
    const qreal s = box.width() / 124.0;
    p.save();
    p.translate(box.topLeft());
    p.scale(s, s);

    QRadialGradient disc(QPointF(46, 40), 90);
    disc.setColorAt(0, seaGreen);
    disc.setColorAt(1, deepTeal);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QRectF(0, 0, 124, 124));

    p.setClipPath([] {
        QPainterPath clip;
        clip.addEllipse(QRectF(0, 0, 124, 124));
        return clip;
    }());

    struct Reed {
        qreal baseX, topX, topY;
    };
    const Reed reeds[] = {{50, 40, 30}, {62, 64, 20}, {74, 86, 34}};
    for (const Reed &r : reeds) {
        QPainterPath stem(QPointF(r.baseX, 92));
        stem.quadTo(QPointF(r.baseX, r.topY + 30), QPointF(r.topX, r.topY));
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
        // The cattail head sits a little below the tip, along the stem.
        const QPointF head = stem.pointAtPercent(0.72);
        p.save();
        p.translate(head);
        p.rotate(-stem.angleAtPercent(0.72) + 90);
        p.setPen(Qt::NoPen);
        p.setBrush(reedGold);
        p.drawRoundedRect(QRectF(-4.5, -11, 9, 22), 4.5, 4.5);
        p.restore();
    }
    // A leaf curling from the middle reed.
    QPainterPath leaf(QPointF(60, 90));
    leaf.cubicTo(QPointF(44, 78), QPointF(34, 70), QPointF(28, 56));
    leaf.cubicTo(QPointF(42, 64), QPointF(54, 74), QPointF(60, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(mint);
    p.drawPath(leaf);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(mint, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave(8, 116, 96, 3.5, 27));
    p.setPen(QPen(QColor(255, 255, 255, 150), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave(20, 104, 108, 3, 21));
    p.restore();
}

// 32 x 32, opaque: a bold "M" over a wave on a teal square; the window icon.
QImage drawLogo() {
    QImage image(32, 32, QImage::Format_RGB32);
    QPainter p;
    begin(p, image);
    QLinearGradient fill(0, 0, 0, 32);
    fill.setColorAt(0, seaGreen);
    fill.setColorAt(1, deepTeal);
    p.fillRect(image.rect(), fill);
    p.setPen(QPen(deepTeal.darker(130), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 31, 31));

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(centredText(QStringLiteral("M"), dejaVu(21, true), QPointF(16, 13.5)));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(reedGold, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave(4, 28, 26, 2, 8));
    return image;
}

// 600 x 60, opaque: the program's name on a teal band with a wave along its foot.
QImage drawBanner() {
    QImage image(600, 60, QImage::Format_RGB32);
    QPainter p;
    begin(p, image);
    QLinearGradient fill(0, 0, 600, 0);
    fill.setColorAt(0, deepTeal);
    fill.setColorAt(0.5, teal);
    fill.setColorAt(1, deepTeal);
    p.fillRect(image.rect(), fill);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(191, 232, 214, 90), 2));
    p.drawPath(wave(0, 600, 52, 2.5, 40));
    p.setPen(QPen(reedGold, 2));
    p.drawLine(QPointF(0, 59), QPointF(600, 59));

    const QPainterPath name =
        centredText(QStringLiteral("Morvaline"), dejaVu(36, true, 3), QPointF(300, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70)); // a soft shadow lifts the name off the band
    p.drawPath(name.translated(1.5, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(name);
    return image;
}

// 640 x 200, transparent: the marsh mark and "Quellmarsh Software". Everything stays inside the
// middle 600 x 130, since the About box shows the label centred in a smaller cell.
QImage drawMakerLogo() {
    QImage image(640, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p;
    begin(p, image);

    const QFont nameFont = dejaVu(60, true);
    const QFont subFont = dejaVu(30, false, 9);
    QPainterPath name;
    name.addText(0, 0, nameFont, QStringLiteral("Quellmarsh"));
    QPainterPath sub;
    sub.addText(0, 0, subFont, QStringLiteral("Software"));

    const qreal markSize = 124;
    const qreal gap = 26;
    const qreal textWidth = qMax(name.boundingRect().width(), sub.boundingRect().width());
    const qreal left = (640 - (markSize + gap + textWidth)) / 2;
    drawMarshMark(p, QRectF(left, 38, markSize, markSize));

    const qreal textLeft = left + markSize + gap;
    name.translate(textLeft - name.boundingRect().left(), 100 - name.boundingRect().bottom());
    sub.translate(textLeft - sub.boundingRect().left() + 2, 150 - sub.boundingRect().bottom());
    p.setPen(Qt::NoPen);
    p.setBrush(deepTeal);
    p.drawPath(name);
    p.setBrush(seaGreen);
    p.drawPath(sub);
    p.setPen(QPen(reedGold, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(textLeft + 2, 114), QPointF(textLeft + textWidth, 114));
    return image;
}

// 24 x 24, transparent: an open folder.
QImage drawOpenIcon() {
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p;
    begin(p, image);
    const QColor outline(0x8a, 0x64, 0x14);

    QPainterPath back;
    back.moveTo(2.5, 19.5);
    back.lineTo(2.5, 5.5);
    back.lineTo(8.5, 5.5);
    back.lineTo(10.5, 7.5);
    back.lineTo(18.5, 7.5);
    back.lineTo(18.5, 10.5);
    p.setPen(QPen(outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(QColor(0xd4, 0xa0, 0x30));
    QPainterPath backFill = back;
    backFill.lineTo(18.5, 19.5);
    backFill.closeSubpath();
    p.drawPath(backFill);

    p.setBrush(Qt::white); // a sheet of paper peeking out
    p.drawRect(QRectF(5.5, 9.5, 11, 6));

    QPainterPath front;
    front.moveTo(2.5, 19.5);
    front.lineTo(6.5, 11.5);
    front.lineTo(21.5, 11.5);
    front.lineTo(17.5, 19.5);
    front.closeSubpath();
    QLinearGradient flap(0, 11, 0, 20);
    flap.setColorAt(0, QColor(0xf8, 0xd3, 0x6a));
    flap.setColorAt(1, QColor(0xe8, 0xb0, 0x3a));
    p.setBrush(flap);
    p.drawPath(front);
    return image;
}

} // namespace

int main(int argc, char *argv[]) {
    // Nothing is shown: the offscreen platform gives fonts without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!out.exists()) {
        std::fprintf(stderr, "draw_images: no directory %s\n", qPrintable(out.path()));
        return 1;
    }
    const struct {
        const char *name;
        QImage image;
    } images[] = {{"logo.png", drawLogo()},
                  {"banner.png", drawBanner()},
                  {"quellmarsh.png", drawMakerLogo()},
                  {"iconOpen.png", drawOpenIcon()}};
    for (const auto &entry : images) {
        const QString path = out.filePath(QLatin1String(entry.name));
        if (!entry.image.save(path, "PNG")) {
            std::fprintf(stderr, "draw_images: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("wrote %s\n", qPrintable(path));
    }
    return 0;
}
