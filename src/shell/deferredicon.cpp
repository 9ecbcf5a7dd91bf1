/*
 * Wraps an icon file in a QIcon whose engine builds the real QIcon only on the first paint, size
 * or pixmap request. Each engine method forwards to that lazily made icon.
 */
#include "shell/deferredicon.h"

#include <QIconEngine>
#include <memory>
#include <utility>

namespace
{

class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(QString fileName) : fileName_(std::move(fileName)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Reports non-null without reading, so QIcon keeps the icon and does not touch the file.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("deferred"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    // The first caller builds the QIcon from fileName_. Clones copy the shared pointer, so those
    // made after reading share one decoded icon, while clones made before read their own.
    const QIcon &icon()
    {
        if (!icon_)
            icon_ = std::make_shared<QIcon>(fileName_);
        return *icon_;
    }

    QString fileName_;
    std::shared_ptr<QIcon> icon_; // shared with clones once read
};

} // namespace

QIcon deferredIcon(const QString &fileName)
{
    return QIcon(new DeferredIconEngine(fileName));
}
