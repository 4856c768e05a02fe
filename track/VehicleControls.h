#pragma once
// What the driver (or the car's driver assistance) was doing at a moment, as
// cars that write it into their recordings report it. Most recorders write
// nothing of the kind: `known` stays false and the rest means nothing.

enum class Gear { Unknown, Park, Drive, Reverse, Neutral };

enum class DriverAssist { None, SelfDriving, Autosteer, CruiseControl };

struct VehicleControls {
    bool known = false;
    Gear gear = Gear::Unknown;
    float steeringDegrees = 0;  // the steering wheel's angle, as the car signs it
    float acceleratorPercent = 0;  // 0..100
    bool brake = false;
    bool leftBlinker = false;
    bool rightBlinker = false;
    DriverAssist assist = DriverAssist::None;

    bool operator==(const VehicleControls&) const = default;
};

// Short names for text outputs: "P", "D", "R", "N", "?".
inline const char* GearName(Gear gear)
{
    switch (gear) {
    case Gear::Park: return "P";
    case Gear::Drive: return "D";
    case Gear::Reverse: return "R";
    case Gear::Neutral: return "N";
    case Gear::Unknown: break;
    }
    return "?";
}

inline const char* DriverAssistName(DriverAssist assist)
{
    switch (assist) {
    case DriverAssist::SelfDriving: return "self-driving";
    case DriverAssist::Autosteer: return "autosteer";
    case DriverAssist::CruiseControl: return "tacc";
    case DriverAssist::None: break;
    }
    return "none";
}
