#include "FontFit.h"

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
