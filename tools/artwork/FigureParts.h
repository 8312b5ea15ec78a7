#pragma once
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

// Parts shared by the drawn children: outlined limbs and shapes, eyes, cheeks and smiles.

const QColor kSkin(0xFF, 0xD6, 0xB3);
const QColor kFigureOutline(0x4A, 0x2C, 0x2A);

// A round-ended limb along `line`, `width` thick, with an outline around it.
void drawLimb(QPainter& p, const QPainterPath& line, double width, const QColor& fill,
              double outline = 2.4);
QPainterPath polyline(std::initializer_list<QPointF> points);

void drawOutlinedPath(QPainter& p, const QPainterPath& path, const QBrush& fill,
                      double outline = 2.4);
void drawOutlinedEllipse(QPainter& p, QPointF centre, double rx, double ry, const QBrush& fill,
                         double outline = 2.4);

// A shiny dark eye, rx by ry.
void drawEye(QPainter& p, QPointF centre, double rx, double ry);
void drawCheek(QPainter& p, QPointF centre, double rx, double ry);
// An open, laughing mouth from `left` to `right`, `depth` deep.
void drawLaugh(QPainter& p, QPointF left, QPointF right, double depth);
// A closed smile.
void drawSmile(QPainter& p, QPointF left, QPointF right, double depth, double width);
