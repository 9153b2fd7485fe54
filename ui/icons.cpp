#include "ui/icons.h"

#include <QApplication>
#include <QDir>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

namespace orvel {

namespace {

// The pictures of one icon, each read from the resources only when it is first drawn: a start
// that shows one pin at one size reads that one picture, not every size of every icon.
class ResourceIconEngine : public QIconEngine {
public:
    // Picture files by their side in pixels.
    explicit ResourceIconEngine(std::map<int, QString> files) : files_(std::move(files)) {}

    QIconEngine* clone() const override { return new ResourceIconEngine(*this); }
    QString key() const override { return QStringLiteral("orvel-resource"); }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QList<QSize> sizes;
        for (const auto& file : files_) sizes.append(QSize(file.first, file.first));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        if (files_.empty()) return {};
        const int side = SideFor(size);
        return QSize(side, side).boundedTo(size);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
        if (files_.empty() || size.isEmpty()) return {};
        // Qt's pixmap cache shares a picture read once between all icons made from the same files.
        const QString& file = files_.at(SideFor(size));
        QPixmap drawn;
        if (!QPixmapCache::find(file, &drawn)) {
            // The pictures are PNG: without asking every image format plugin first, which loads
            // them all into the process.
            QImageReader reader(file, "png");
            reader.setAutoDetectImageFormat(false);
            drawn = QPixmap::fromImage(reader.read());
            QPixmapCache::insert(file, drawn);
        }
        if (drawn.width() > size.width() || drawn.height() > size.height()) {
            drawn = drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        if (mode != QIcon::Normal) {
            // Disabled and selected looks as the style draws them for any icon.
            QStyleOption option;
            option.palette = QApplication::palette();
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

private:
    // The smallest picture at least as large as the size asked for, else the largest: a picture is
    // only ever scaled down.
    int SideFor(const QSize& size) const {
        const auto fits = files_.lower_bound(std::max(size.width(), size.height()));
        return fits != files_.end() ? fits->first : files_.rbegin()->first;
    }

    std::map<int, QString> files_;
};

}  // namespace

QIcon LoadIcon(int resourceId, int largestSide) {
    // The resources hold one square picture per side, named for it: 16.png, 32.png, ...
    std::map<int, QString> files;
    const QDir sizes(QStringLiteral(":/icons/%1").arg(resourceId));
    for (const QFileInfo& file : sizes.entryInfoList(QDir::Files)) {
        bool isNumber = false;
        const int side = file.baseName().toInt(&isNumber);
        if (isNumber && side > 0) files.emplace(side, file.filePath());
    }
    // Above the largest side only the smallest picture that still covers it stays.
    if (auto cover = files.lower_bound(largestSide); cover != files.end()) files.erase(std::next(cover), files.end());
    return QIcon(new ResourceIconEngine(std::move(files)));
}

QIcon WindowIcon() {
    // Window managers and task bars draw a window's icon at 48 pixels at most; X11 gets every size
    // the icon offers at once, so the large picture of the About box stays out unless the screen's
    // pixels are that fine.
    constexpr int kLargestWindowIcon = 48;
    return LoadIcon(kApplicationIcon, qCeil(kLargestWindowIcon * qApp->devicePixelRatio()));
}

}  // namespace orvel
