#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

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
