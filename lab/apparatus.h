#pragma once

// Which spectrometer the experiment runs: the ideal one, as the program
// always had it (every electron of the set energy reaches the tube, the
// tube counts each, the counter of model/counter.h), or a real one, whose
// physics is in model/realapparatus.h: a band of momenta reaches the tube, its
// mica end window stops slow electrons, the source has an activity, the
// tube counts Poisson pulses after its dead time and the background counts
// too.

namespace lab {

enum class ApparatusKind { Ideal, Real };

struct ApparatusSettings {
    // The defaults, and where they come from.
    // End window: mica of 2 mg/cm², as counter tubes for beta rays have
    // (1.5 to 3 mg/cm² are usual).
    static constexpr double DefaultWindowThickness = 2.0;  // mg/cm²
    // Δp/p (FWHM) of the momentum window: an opening of 1.5 mm at the 3 cm
    // arc (model/realapparatus.h).
    static constexpr double DefaultMomentumWidth = 0.05;
    // Dead time of a Geiger–Müller tube: about 100 µs.
    static constexpr double DefaultDeadTime = 100e-6;  // s
    // The activity at which the real tube counts what the ideal counter
    // shows (about 40/s at a spectrum's maximum). The rate scales with
    // A/A0. For scale: a collimator of ±25 mrad by ±0.1 rad passes 8e-4 of
    // the electrons and a 5 % window some 5 % of a spectrum, so 370 kBq
    // (10 µCi) gives some 15/s there: the same order.
    static constexpr double DefaultActivity = 370;  // kBq
    // The background a real tube counts, switched on with the real
    // apparatus (Options::background).
    static constexpr double RealBackgroundRate = 0.3;  // 1/s

    ApparatusKind kind = ApparatusKind::Ideal;
    double windowThickness = DefaultWindowThickness;  // mg/cm², 0 = no window
    double momentumWidth = DefaultMomentumWidth;      // Δp/p, FWHM
    double deadTime = DefaultDeadTime;                // s, 0 = none
    double activity = DefaultActivity;                // kBq

    bool real() const { return kind == ApparatusKind::Real; }
    // The numbers back to their defaults; the kind stays.
    void restoreDefaults();
    bool operator==(const ApparatusSettings &) const = default;
};

// The ranges the program takes.
constexpr double MaxWindowThickness = 20;     // mg/cm²; from 0
constexpr double MinMomentumWidth = 0.005;    // Δp/p
constexpr double MaxMomentumWidth = 0.2;
constexpr double MaxDeadTime = 1e-3;          // s; from 0
constexpr double MinActivity = 1;             // kBq: a weak school source
constexpr double MaxActivity = 10000;         // kBq = 10 MBq: the dead time shows

// The first value outside its range, or None.
enum class ApparatusValue { None, Kind, WindowThickness, MomentumWidth, DeadTime, Activity };
ApparatusValue firstBadValue(const ApparatusSettings &settings);

} // namespace lab
