#include "VehicleControlsView.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

const QColor kUnlit(70, 80, 95);
const QColor kText(200, 212, 230);
const QColor kBlinker(80, 220, 110);
const QColor kAccelerator(80, 200, 120);
const QColor kBrake(235, 70, 60);
const QColor kAssist(90, 160, 255);

// A blinker's arrow pointing left (`direction` -1) or right (1) at `x`.
QPolygonF Arrow(double x, double y, double direction)
{
    return QPolygonF({QPointF(x, y), QPointF(x - 7 * direction, y - 5), QPointF(x - 7 * direction, y + 5)});
}

// A bar filled from the bottom by `share` (0..1).
void DrawBar(QPainter& p, const QRect& box, double share, const QColor& colour)
{
    p.setPen(QPen(kUnlit, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    const int height = static_cast<int>(std::lround((box.height() - 2) * std::clamp(share, 0.0, 1.0)));
    p.fillRect(QRect(box.left() + 1, box.bottom() - height, box.width() - 2, height), colour);
}

}  // namespace

CVehicleControlsView::CVehicleControlsView(QWidget* parent) : QWidget(parent)
{
    setGeometry(Place());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(tr("Car's controls"));
    hide();
}

void CVehicleControlsView::SetControls(const VehicleControls& controls)
{
    setVisible(controls.known);
    if (controls == controls_)
        return;  // painted again only when something changed
    controls_ = controls;
    setAccessibleDescription(Description());
    update();
}

void CVehicleControlsView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    DrawBlinkers(p);
    DrawGear(p);
    DrawWheel(p);
    DrawPedals(p);
    DrawAssist(p);
}

void CVehicleControlsView::DrawBlinkers(QPainter& p) const
{
    p.setPen(Qt::NoPen);
    p.setBrush(controls_.leftBlinker ? kBlinker : kUnlit);
    p.drawPolygon(Arrow(3, 6, -1));
    p.setBrush(controls_.rightBlinker ? kBlinker : kUnlit);
    p.drawPolygon(Arrow(width() - 3, 6, 1));
}

void CVehicleControlsView::DrawGear(QPainter& p) const
{
    QFont font("Liberation Sans");
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kText);
    p.drawText(QRect(0, 12, width(), 24), Qt::AlignCenter, GearName(controls_.gear));
}

// A wheel with its spokes, turned as the car's wheel is (positive: to the right).
void CVehicleControlsView::DrawWheel(QPainter& p) const
{
    const QPointF centre(width() / 2.0, 54);
    constexpr double kRadius = 13;
    p.save();
    p.translate(centre);
    p.rotate(controls_.steeringDegrees);
    p.setPen(QPen(kText, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), kRadius, kRadius);
    p.setPen(QPen(kText, 2));
    p.drawLine(QPointF(-kRadius, 0), QPointF(kRadius, 0));
    p.drawLine(QPointF(0, 0), QPointF(0, kRadius));
    p.setBrush(kText);
    p.drawEllipse(QPointF(0, 0), 3, 3);
    p.restore();
}

void CVehicleControlsView::DrawPedals(QPainter& p) const
{
    DrawBar(p, QRect(6, 74, 10, 34), controls_.acceleratorPercent / 100.0, kAccelerator);
    DrawBar(p, QRect(width() - 16, 74, 10, 34), controls_.brake ? 1.0 : 0.0, kBrake);
}

void CVehicleControlsView::DrawAssist(QPainter& p) const
{
    static const char* const kShort[] = {"", "FSD", "AS", "TACC"};
    const char* text = kShort[static_cast<int>(controls_.assist)];
    if (!*text)
        return;
    QFont font("Liberation Sans");
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kAssist);
    p.drawText(QRect(0, 112, width(), 16), Qt::AlignCenter, text);
}

QString CVehicleControlsView::Description() const
{
    const QString steering = tr("%1° %2").arg(std::lround(std::fabs(controls_.steeringDegrees)))
                                 .arg(controls_.steeringDegrees < 0 ? tr("left") : tr("right"));
    return tr("Gear %1, steering %2, accelerator %3 %, brake %4, assistance %5")
        .arg(GearName(controls_.gear), steering)
        .arg(std::lround(controls_.acceleratorPercent))
        .arg(controls_.brake ? tr("on") : tr("off"), DriverAssistName(controls_.assist));
}
