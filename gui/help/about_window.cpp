#include "gui/help/about_window.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

#include "gui/widgets/clickable_label.h"

namespace orbilune {

QPixmap MakerBanner(qreal pixelRatio)
{
    QPixmap banner(QSize(217, 46) * pixelRatio);
    banner.setDevicePixelRatio(pixelRatio);
    QPainter painter(&banner);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 217, 46);
    sky.setColorAt(0, QColor(12, 20, 52));
    sky.setColorAt(1, QColor(40, 58, 112));
    painter.fillRect(QRect(0, 0, 217, 46), sky);
    // A crescent on the left, the maker's name beside it.
    QPainterPath moon;
    moon.addEllipse(QPointF(24, 23), 15, 15);
    QPainterPath bite;
    bite.addEllipse(QPointF(31, 18), 13, 13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(246, 236, 200));
    painter.drawPath(moon.subtracted(bite));
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    painter.setFont(font);
    painter.setPen(QColor(246, 236, 200));
    painter.drawText(QRect(48, 0, 165, 46), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("KESTROW"));
    painter.end();
    return banner;
}

AboutWindow::AboutWindow(QWidget* parent) : AuxiliaryWindow(parent)
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(315, 299);
    QFont textFont = font();
    textFont.setPixelSize(13);

    auto label = [&](const char* name, const QString& text, QRect geometry) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(textFont);
        l->setGeometry(geometry);
        return l;
    };
    auto link = [&](const char* name, const QString& text, QRect geometry) {
        auto* l = new ClickableLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        QFont underlined = textFont;
        underlined.setUnderline(true);
        l->setFont(underlined);
        // Only the address itself is clickable, in the look's link colour.
        geometry.setWidth(std::min(geometry.width(), QFontMetrics(underlined).horizontalAdvance(text) + 2));
        l->setGeometry(geometry);
        l->setForegroundRole(QPalette::Link);
        return l;
    };

    QLabel* product = label("LProductName", QStringLiteral("Orbilune"), QRect(110, 14, 190, 36));
    QFont big = textFont;
    big.setPixelSize(24);
    big.setBold(true);
    product->setFont(big);
    label("LVersion", QStringLiteral("Версия: " ORBILUNE_VERSION), QRect(110, 52, 190, 20));

    label("LSite", QStringLiteral("Сайт:"), QRect(16, 92, 60, 20));
    // The links open in the user's browser or mail program; a missing one fails quietly.
    auto opens = [](const QString& address) { return [address] { QDesktopServices::openUrl(QUrl(address)); }; };
    connect(
        link("LSiteS", kMakerSiteUrl, QRect(80, 92, 220, 20)), &ClickableLabel::clicked, this, opens(kMakerSiteUrl));
    label("LEMail", QStringLiteral("E-Mail:"), QRect(16, 116, 60, 20));
    connect(link("LEMain", kMakerEmail, QRect(80, 116, 220, 20)),
            &ClickableLabel::clicked,
            this,
            opens(QStringLiteral("mailto:") + kMakerEmail));

    QLabel* credit = label("LInfoSkin", QStringLiteral("Темы сделаны с применением Qt."), QRect(16, 152, 284, 36));
    credit->setWordWrap(true);
    label("LSiteAlpha", QStringLiteral("Сайт Qt:"), QRect(16, 192, 70, 20));
    connect(link("LSiteA", kToolkitSiteUrl, QRect(90, 192, 210, 20)),
            &ClickableLabel::clicked,
            this,
            opens(kToolkitSiteUrl));
    label("LLicense", QStringLiteral("Лицензия: GNU AGPL 3.0 или новее"), QRect(16, 216, 284, 20));

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("ProgramIcon"));
    logo->setGeometry(12, 241, 217, 46);
    logo->setPixmap(MakerBanner(devicePixelRatioF()));

    auto* ok = new QPushButton(QStringLiteral("Выход"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(236, 251, 70, 27);
    connect(ok, &QPushButton::clicked, this, &AboutWindow::close);
}

}  // namespace orbilune
