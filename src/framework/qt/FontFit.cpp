#include "FontFit.h"

#include "Native.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>

namespace
{
int WidestText(const QFont& font, const QStringList& texts)
{
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, TextWidth(font, text));
    return widest;
}
} // namespace

QFont NarrowedToFit(QFont font, const QStringList& texts, int width)
{
    const int natural = WidestText(font, texts);
    if (natural <= width)
        return font;
    // Advances shrink about in proportion to the stretch, but hinting rounds them:
    // start from the proportional guess and narrow a per cent at a time from there.
    for (int stretch = 100 * width / natural; stretch > QFont::UltraCondensed; --stretch) {
        font.setStretch(stretch);
        if (WidestText(font, texts) <= width)
            break;
    }
    return font;
}

QString FirstInstalledFamily(const QStringList& families)
{
    // A family that several foundries make is listed once for each, as "Family [Foundry]".
    QStringList installed = QFontDatabase::families();
    for (QString& family : installed)
        family = family.section(" [", 0, 0);
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return {};
}

int TextWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).boundingRect(QRect(), Qt::TextSingleLine, text).width();
}

QStringList ToQStringList(const std::vector<std::string>& utf8)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(utf8.size()));
    for (const std::string& text : utf8)
        texts << ToQString(text);
    return texts;
}

namespace
{
// The first installed family of each list asked for, looked up once.
QString InstalledFamily(const std::vector<std::string>& families)
{
    static std::vector<std::pair<std::vector<std::string>, QString>> known;
    for (const auto& [list, family] : known)
        if (list == families)
            return family;
    return known.emplace_back(families, FirstInstalledFamily(ToQStringList(families))).second;
}
} // namespace

QFont ToQFont(const TFont& font)
{
    QFont qtFont;
    const QString& installed = InstalledFamily(font.Families);
    if (!installed.isEmpty())
        qtFont.setFamily(installed);
    else if (!font.Families.empty())
        qtFont.setFamilies(ToQStringList(font.Families));
    if (font.Height > 0)
        qtFont.setPixelSize(font.Height);
    qtFont.setBold(font.Bold);
    if (font.Stretch != 100)
        qtFont.setStretch(font.Stretch);
    return qtFont;
}

TFont FittedFont(const TFont& font, const std::vector<std::string>& captions, int room)
{
    if (!InstalledFamily(font.Families).isEmpty())
        return font;
    const QFont narrowed = NarrowedToFit(ToQFont(font), ToQStringList(captions), room);
    TFont fitted = font;
    if (narrowed.stretch() != QFont::AnyStretch)
        fitted.Stretch = narrowed.stretch();
    return fitted;
}
