#pragma once

#include <QPaintDevice>
#include <QRect>
#include <QSize>

namespace orvandel {

// The form is laid out in twips, 1440 to the inch. On a screen of a given
// logical resolution a twip is 1/1440 of a logical inch: 15 twips make one
// pixel at 96 dpi, 10 at 144 dpi.
class TwipsScale {
public:
    static constexpr double twipsPerInch = 1440.0;

    TwipsScale(double dotsPerInchX, double dotsPerInchY) : dpiX_(dotsPerInchX), dpiY_(dotsPerInchY) {}
    explicit TwipsScale(const QPaintDevice& device)
        : TwipsScale(device.logicalDpiX(), device.logicalDpiY())
    {
    }

    int x(int twips) const { return qRound(twips * dpiX_ / twipsPerInch); }
    int y(int twips) const { return qRound(twips * dpiY_ / twipsPerInch); }
    QSize size(int width, int height) const { return QSize(x(width), y(height)); }
    QRect rect(int left, int top, int width, int height) const
    {
        return QRect(QPoint(x(left), y(top)), size(width, height));
    }

private:
    double dpiX_;
    double dpiY_;
};

} // namespace orvandel
