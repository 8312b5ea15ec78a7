#pragma once
#include "VectorSketch.h"

#include <QColor>
#include <QPointF>

// A standing child for the exercise screens' pictures, drawn as vector shapes. Coordinates are
// the child's own: the middle of the face at (0, 0), the face about 100 wide, the soles of the
// shoes at about y 308. The sketch's transform places and sizes the child.

enum class HairStyle { Short, Spiky, Afro, Ponytail, Bob, Puffs, Braids, Curly };
enum class Bottoms { Trousers, Shorts, Skirt };
enum class ShirtPrint { Plain, Stripes, Star, Pocket };

struct ChildLook {
    QColor skin;
    QColor hair;
    HairStyle hairStyle = HairStyle::Short;
    QColor shirt;
    ShirtPrint print = ShirtPrint::Plain;
    QColor bottoms;
    Bottoms bottomsStyle = Bottoms::Trousers;
    QColor shoes;
    QColor accent;       // bows, bands, the print on the shirt
    double sleeve = 0.3; // how far down the arm the sleeves reach, 0 to 1
    bool laughing = true;
};

// An arm from its shoulder through the elbow to the middle of the hand.
struct ArmPose {
    QPointF elbow;
    QPointF hand;
    bool inFront = false; // the forearm lies over the shirt
};

// The shoulders where the arms start.
constexpr QPointF kLeftShoulder(-39, 80);
constexpr QPointF kRightShoulder(39, 80);
// Arms that hang at the sides.
constexpr ArmPose kLeftArmDown{{-56, 124}, {-62, 168}};
constexpr ArmPose kRightArmDown{{56, 124}, {62, 168}};

class ChildFigure {
  public:
    ChildFigure(const ChildLook& look, ArmPose left, ArmPose right)
        : look_(look), left_(left), right_(right) {}

    // In this order, with the props in between where they belong.
    void drawBehind(VectorSketch& s) const; // long hair behind the body
    void drawBody(VectorSketch& s) const;   // legs, shoes, the shirt, the neck and both arms
    void drawHands(VectorSketch& s) const;
    void drawHead(VectorSketch& s) const;
    void draw(VectorSketch& s) const;

    void drawHand(VectorSketch& s, QPointF at) const;

  private:
    void drawLegs(VectorSketch& s) const; // with socks and shoes
    void drawBottoms(VectorSketch& s) const;
    void drawShirt(VectorSketch& s) const;
    void drawSleeve(VectorSketch& s, QPointF shoulder, const ArmPose& arm) const;
    void drawFace(VectorSketch& s) const;
    void drawHairBack(VectorSketch& s) const;   // behind the body
    void drawHairBeside(VectorSketch& s) const; // in front of the body, behind the face
    void drawHairFront(VectorSketch& s) const;  // over the face

    ChildLook look_;
    ArmPose left_;
    ArmPose right_;
};

// Shapes the pictures share with the children.
QPainterPath ellipsePath(QPointF centre, double rx, double ry);
QColor mixColours(const QColor& a, const QColor& b, double t);
