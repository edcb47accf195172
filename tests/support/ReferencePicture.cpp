/*
 * Compares a grabbed picture pixel by pixel with a stored PNG, or writes that PNG instead when the
 * update variable is 1. Both pictures are converted to RGB32 so their scan lines read as QRgb
 * whatever format they came in. On a mismatch it fills why and saves the shot and a red-on-white
 * map of the changed pixels in the system temporary folder.
 */
#include "ReferencePicture.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>

namespace {

bool channelsClose(QRgb a, QRgb b)
{
    // Each of red, green and blue may differ by up to 40; alpha is not compared.
    const int t = ReferencePicture::kChannelTolerance;
    return std::abs(qRed(a) - qRed(b)) <= t && std::abs(qGreen(a) - qGreen(b)) <= t
           && std::abs(qBlue(a) - qBlue(b)) <= t;
}

}  // namespace

bool ReferencePicture::matches(const QImage& shot, const QString& path, QString* why)
{
    const QImage actual = shot.convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIntValue("DOODLE_UPDATE_REFERENCES") == 1) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (actual.save(path))
            return true;
        *why = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    // A missing or unreadable file gives a null image, which stays null after conversion.
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull()) {
        *why = QStringLiteral("no reference picture at %1; make reference-pictures writes it").arg(path);
        return false;
    }
    if (expected.size() != actual.size()) {
        *why = QStringLiteral("the window is %1 x %2, its reference %3 x %4")
                   .arg(actual.width())
                   .arg(actual.height())
                   .arg(expected.width())
                   .arg(expected.height());
        return false;
    }
    QImage changes(actual.size(), QImage::Format_RGB32);
    changes.fill(Qt::white);
    qint64 changed = 0;
    QRect where;
    for (int y = 0; y < actual.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            if (channelsClose(a[x], e[x]))
                continue;
            ++changed;
            where |= QRect(x, y, 1, 1);
            changes.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    // For a 488 x 706 window, 344,528 pixels times 0.002 gives 689, so up to 689 changed pixels
    // still count as a match.
    if (changed <= qint64(kChangedShare * actual.width() * actual.height()))
        return true;
    // A reference at "refs/index.png" gives the stem "index" in the temporary folder.
    const QString stem = QDir::temp().filePath(QFileInfo(path).completeBaseName());
    actual.save(stem + QStringLiteral("-actual.png"));
    changes.save(stem + QStringLiteral("-changes.png"));
    *why = QStringLiteral("%1 pixels changed within (%2, %3, %4 x %5); see %6-actual.png and -changes.png")
               .arg(changed)
               .arg(where.x())
               .arg(where.y())
               .arg(where.width())
               .arg(where.height())
               .arg(stem);
    return false;
}
