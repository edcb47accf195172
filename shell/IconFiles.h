#pragma once

#include <QIconEngine>
#include <QMap>
#include <QPixmap>

// An icon drawn at several sizes, one PNG file a size, read only when a
// size is asked for. A plain QIcon reads every file at once and, to learn
// each one's format, loads every image plugin Qt has: at start-up, where
// the icon is only handed to the window system, that costs more than the
// whole index window's pictures.
class IconFiles : public QIconEngine {
public:
    // Files by their (square) size.
    explicit IconFiles(QMap<int, QString> files) : mFiles(std::move(files)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override { return new IconFiles(*this); }

private:
    QMap<int, QString> mFiles;
    QMap<int, QPixmap> mRead;
};
