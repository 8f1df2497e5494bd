// The line and rectangle shapes of the controls' looks (underlines, ticks,
// frames), placed in twips.
#pragma once

#include <QWidget>

#include "platform/widgets/OleColor.h"

namespace corvalt::widgets {

// A horizontal or vertical line one pixel thick, from (X1, Y1) to (X2, Y2) in
// the parent's twips.
class LineShape : public QWidget {
    Q_OBJECT
public:
    explicit LineShape(QWidget* parent = nullptr);

    void setLine(double x1, double y1, double x2, double y2);
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }

    OleColor BorderColor() const { return color_; }
    void setBorderColor(OleColor c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    OleColor color_ = ole::Blue;
};

// A rectangle outline one pixel thick covering its geometry.
class RectShape : public QWidget {
    Q_OBJECT
public:
    explicit RectShape(QWidget* parent = nullptr);

    // Places the rectangle in the parent's twips.
    void setRectTwips(double left, double top, double width, double height);
    double LeftTwips() const { return left_; }
    double TopTwips() const { return top_; }
    double WidthTwips() const { return width_; }
    double HeightTwips() const { return height_; }

    OleColor BorderColor() const { return color_; }
    void setBorderColor(OleColor c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    OleColor color_ = ole::Blue;
};

}  // namespace corvalt::widgets
