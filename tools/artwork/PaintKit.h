#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>

// Shared helpers for drawing the pictures: canvases, fonts, outlined text and colours.

QImage transparentCanvas(int width, int height);
void smoothPainting(QPainter& painter);

QFont boldFont(double pixelSize);

// A text outline centred on `centre` (the middle of its ink, not of its line box).
QPainterPath centredText(const QString& text, const QFont& font, const QPointF& centre);

// Fills a path with an outline drawn around it, outline first so the fill stays full width.
void fillOutlined(QPainter& painter, const QPainterPath& path, const QBrush& fill,
                  const QColor& outline, double outlineWidth);

QPen roundPen(const QColor& colour, double width);

// The sky of the menu's background, top to horizon, and the colour at a given height of it
// (0..745 pixels): pictures shown on the menu blend their edges into it.
constexpr int kMenuWidth = 1042;
constexpr int kMenuHeight = 745;
QColor menuSkyAt(double y);

// Writes the measures and names that a picture carries, each into its own part of the picture.
// A text that does not lie wholly inside its part, or that touches a text written before it in
// the same picture, is a misfit: it is reported and the tool fails, so it never reaches a screen.
class TextPlacer {
  public:
    explicit TextPlacer(QString picture) : picture_(std::move(picture)) {}
    // Fills the text centred on `centre` (the middle of its ink) with the painter's brush.
    void write(QPainter& painter, const QString& text, const QFont& font, QPointF centre,
               const QRectF& part);

  private:
    QString picture_;
    QList<QRectF> written_;
};

// Every misfit so far, one line each: picture, text, its ink and its part.
QStringList& textMisfits();

// Writes a text centred in a box of a picture with the painter's font and pen; a text that does
// not fit the box whole is a misfit (see textMisfits).
void writeInBox(QPainter& painter, const QString& picture, const QRectF& box, const QString& text);
