#pragma once
#include <QPainter>
#include <QPointF>

// The small pictures on the topic balloons, each drawn around `c`, about 46 pixels across.
void drawGridSquare(QPainter& p, QPointF c);  // area
void drawThermometer(QPainter& p, QPointF c); // temperature
void drawBottle(QPainter& p, QPointF c);      // capacity in litres
void drawClock(QPainter& p, QPointF c);       // time
void drawRuler(QPainter& p, QPointF c);       // length
void drawCoin(QPainter& p, QPointF c);        // money
void drawPercent(QPainter& p, QPointF c);     // percentages
void drawField(QPainter& p, QPointF c);       // land measures
void drawCube(QPainter& p, QPointF c);        // volume in cubic units
void drawWeight(QPainter& p, QPointF c);      // mass
