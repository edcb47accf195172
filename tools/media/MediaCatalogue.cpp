#include "MediaCatalogue.h"

#include <QFile>
#include <QTextStream>

std::optional<MediaCatalogue> MediaCatalogue::load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read the lesson table %1").arg(path);
        return std::nullopt;
    }
    MediaCatalogue catalogue;
    QTextStream in(&file);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        LessonRow row;
        bool ok = f.size() == 6;
        if (ok) {
            bool a = false, b = false, c = false, d = false;
            row.lesson = f[0].toInt(&a);
            row.firstPage = f[1].toInt(&b);
            row.lastPage = f[2].toInt(&c);
            const int pages = f[3].toInt(&d);
            ok = a && b && c && d && pages == row.pageCount() && pages > 0
                 && (f[4] == QLatin1String("wWide") || f[4] == QLatin1String("wTall"))
                 && f[5].endsWith(QLatin1String(".bmp"));
            row.layout = f[4] == QLatin1String("wWide") ? PageLayout::Wide : PageLayout::Tall;
            row.indexPicture = f[5];
        }
        const int expectedFirst = catalogue.m_rows.empty() ? 1 : catalogue.m_rows.back().lastPage + 1;
        if (!ok || row.lesson != int(catalogue.m_rows.size()) + 1 || row.firstPage != expectedFirst) {
            *error = QStringLiteral("%1:%2: malformed lesson row").arg(path).arg(lineNumber);
            return std::nullopt;
        }
        catalogue.m_rows.push_back(row);
    }
    return catalogue;
}

const LessonRow* MediaCatalogue::lesson(int number) const
{
    if (number < 1 || number > int(m_rows.size()))
        return nullptr;
    return &m_rows[size_t(number - 1)];
}

QSize MediaCatalogue::pageSize(PageLayout layout)
{
    return layout == PageLayout::Wide ? QSize(982, 341) : QSize(488, 706);
}

QRect MediaCatalogue::textPanel(PageLayout layout)
{
    return layout == PageLayout::Wide ? QRect(0, 0, 300, 341) : QRect(0, 0, 488, 170);
}

QRect MediaCatalogue::artBox(PageLayout layout)
{
    return layout == PageLayout::Wide ? QRect(320, 12, 652, 317) : QRect(14, 180, 460, 514);
}
