#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

constexpr int kBalloonWidth = 92;
constexpr int kBalloonHeight = 129;

// A glossy balloon on a string in `colour`, with its topic's symbol drawn on it.
QImage drawBalloon(const QColor& colour, void (*symbol)(QPainter&, QPointF));

// Writes the ten topic balloons into `folder` (the Beeld folder).
bool writeBalloons(const QString& folder);
