#pragma once
// The car's controls at the moment playing, for recordings whose car writes
// them: the gear, the blinkers, the steering wheel turned by its angle, the
// accelerator and the brake as two bars, and the driver assistance engaged.
// A narrow column between the dial and the compass; hidden when the moment's
// controls are not known.

#include "track/VehicleControls.h"

#include <QWidget>

class CVehicleControlsView : public QWidget {
    Q_OBJECT
public:
    // Its place on the skin, between the dial and the compass.
    static QRect Place() { return QRect(836, 622, 36, 130); }

    explicit CVehicleControlsView(QWidget* parent = nullptr);

    // Shown as they are; unknown ones hide the view.
    void SetControls(const VehicleControls& controls);
    const VehicleControls& Controls() const { return controls_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawBlinkers(class QPainter& p) const;
    void DrawGear(QPainter& p) const;
    void DrawWheel(QPainter& p) const;
    void DrawPedals(QPainter& p) const;
    void DrawAssist(QPainter& p) const;
    QString Description() const;

    VehicleControls controls_;
};
