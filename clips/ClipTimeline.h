#pragma once
// A whole drive as a short film: the clip's time (seconds into its
// stretch) against the film's. Driving goes `speed` times as fast; a stretch
// where the car stands still for longer than a parked stretch may be left
// out, a one-second card in its place.

#include <string>
#include <utility>
#include <vector>

class ClipTimeline {
public:
    struct Stretch {
        double from = 0, to = 0;  // the clip's seconds
        double filmFrom = 0;      // where it begins in the film
        bool parked = false;      // shown as a card
    };
    static constexpr double kCardSeconds = 1;
    static constexpr double kLongestStop = 30;  // a standstill longer than this is parked

    // `seconds` of clip at `speed` (1: as recorded); `stops`: the clip's
    // stretches where the car stood still, in order; those over
    // kLongestStop are left out.
    ClipTimeline(double seconds, double speed, const std::vector<std::pair<double, double>>& stops = {});

    // The same length and pace as the clip: nothing to leave out or speed up.
    bool AsRecorded() const;
    double FilmSeconds() const;
    // Where a moment of the clip falls in the film.
    double FilmAt(double clipSeconds) const;
    // The stretch a moment of the clip lies in.
    const Stretch& StretchAt(double clipSeconds) const;
    const std::vector<Stretch>& Stretches() const { return stretches_; }
    // The clip's stretches left out, each shown as a card.
    std::vector<std::pair<double, double>> Parked() const;
    double Speed() const { return speed_; }

private:
    double LengthInFilm(const Stretch& stretch) const;

    double speed_;
    std::vector<Stretch> stretches_;
};

// "+12 min parked": a card's words for a standstill of `seconds`.
std::string ParkedText(double seconds);
