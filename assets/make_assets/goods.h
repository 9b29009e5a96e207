#pragma once
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace hohmodar::assets {

// The sponsor's goods, each drawn to fill the given box (its drawing keeps its own proportions), lit from
// the upper left. Each casts its own shadow onto the surface it stands on.
void DrawTeapot(QPainter& painter, const QRectF& box);
void DrawTeaCup(QPainter& painter, const QRectF& box, bool coffee = false);
void DrawCoffeeTin(QPainter& painter, const QRectF& box);
void DrawTeaBox(QPainter& painter, const QRectF& box);
void DrawCoffeeBean(QPainter& painter, QPointF centre, double length, double angle);
void DrawTeaLeaf(QPainter& painter, QPointF base, double length, double angle);

// Rising steam above a cup's rim, centred on 'from', as high as 'height'.
void DrawSteam(QPainter& painter, QPointF from, double height, unsigned seed);

// A polished wooden table top seen slightly from above, with its front edge.
void DrawTable(QPainter& painter, const QRectF& top, double edge);

// A heap and a scatter of beans around a centre.
void DrawBeans(QPainter& painter, QPointF centre, double spread, int count, double length, unsigned seed);

} // namespace hohmodar::assets
