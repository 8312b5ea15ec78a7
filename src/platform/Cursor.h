#pragma once
#include <QPoint>
#include <QSize>

// Where the mouse pointer is on the screen, in pixels, and how large the screen is.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual QPoint position() const = 0;
    virtual QSize screenSize() const = 0;
};

class SystemCursor : public Cursor {
public:
    QPoint position() const override;
    QSize screenSize() const override;
};
