#pragma once

#include <QIconEngine>
#include <QList>
#include <QMap>
#include <QPixmap>

// An icon drawn at several sizes, one PNG file a size, read only when a
// size is asked for. A plain QIcon reads every file at once and, to learn
// each one's format, loads every image plugin Qt has: at start-up, where
// an icon is only handed over and never drawn, that costs more than the
// index window's pictures.
class IconFiles : public QIconEngine {
public:
    struct File {
        QSize size;
        QString path;
    };
    explicit IconFiles(QList<File> files);

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override { return new IconFiles(*this); }

private:
    // The smallest drawing that covers `size`, else the biggest; -1 when none.
    int pick(const QSize& size) const;

    QList<File> mFiles;  // smallest first
    QMap<int, QPixmap> mRead;
};
