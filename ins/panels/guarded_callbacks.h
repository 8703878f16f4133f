// The guarded-callback convention of the INS gauges: one fault filter and one wrapper per callback kind.
//
// A guarded callback runs its body under the platform's fault guard. When the body (or any core
// operation it calls) faults, the rest of the body is skipped, the fault is recorded as severe code 0
// of category 9 in all three units, every CDU is made to redraw its right display, the frame-driven unit
// update stops (RunFlag 0) until a unit next enters STANDBY from OFF, and the callback hands the host
// a neutral value. The control-C exit exception is let through: the body goes on, nothing changes.
//
// Use one wrapper per callback kind; each body is a lambda that writes the callback's result slot:
//
//   Icon callbacks (element value = image number). The slot starts at -1 (no image); a fault
//   before the body chose an image returns -1, after it returns the image chosen so far:
//
//     template <int Msu> double MsuBatIcon(gauge::Element*) {
//         return GuardedIcon([](double& image) {
//             const InsUnit& unit = *UnitById(kMsuUnit[Msu]);
//             if (unit.BatLowLight) image = 0;
//         });
//     }
//
//   String callbacks (write the element's text, return a number). The slot is the callback's own
//   persistent counter (one per callback and gauge instance, kept by the gauge); the body updates
//   it and the callback returns it, so after a fault the host sees the number of the previous call
//   and keeps its picture:
//
//     template <int Cdu> double LDispStringCb(gauge::Element* e) {
//         return GuardedString(cdu_draw[Cdu].left_drawn, [e](int64_t& drawn) { ... drawn = counter; });
//     }
//
//   Mouse callbacks. No slot: they always return 0 (FALSE); what the core changed before a fault
//   stays changed:
//
//     template <int Cdu> int32_t HoldMcb(const gauge::PixPoint*, uint32_t event) {
//         return GuardedMouse([event] { if (event == gauge::kMouseLeftSingle) KeyPress(...); });
//     }
//
//   Gauge callbacks. No result. A body that asks for a display refresh sets `refresh` and leaves the
//   refresh itself to the wrapper, which carries it out after the body, after a fault too:
//
//     template <int Cdu> void CduGcb(gauge::GaugeHeader*, int32_t service, uintptr_t) {
//         GuardedGauge([service](bool& refresh) { ... refresh = true; }, [] { CduRefresh(Cdu); });
//     }
//
//   A gauge callback with nothing to carry out uses GuardedGauge(body) alone.
//
// Bodies must keep to plain data: a fault leaves the body like a jump, so destructors of objects
// between the guard and the fault do not run. A shared-block lock the module held when the fault hit
// is freed by the handler.
#pragma once

#include <cstdint>

#include "ins/computer/codes.h"
#include "platform/platform.h"

// Image number of an icon that shows nothing.
constexpr double kNoImage = -1.0;

// The recorded fault: severe code 00 of category 9 (codes.h).
constexpr uint32_t kCallbackFaultKind = kCodeSevere;

struct CallbackGuardState {
    // Set while a fault is being recorded, so that a fault inside the recording (or a guarded
    // callback reached from it) does not record again.
    uint32_t InFaultHandler = 0;
};
extern CallbackGuardState callback_guard;

// Decides what a fault in a guarded callback does, from its exception code alone: control-C exit
// continues where it was raised, anything else abandons the body for the handler.
plat::FaultDecision CallbackFaultFilter(uint32_t code);

// The handler of an abandoned body: frees any shared-block lock left held, records the fault in
// units 1, 2 and 3, bumps the right-display change counters of every slot of every unit and clears
// RunFlag. Runs outside the fault's own context and guards each recording against a fault of its own.
void CallbackFaultHandler();

// Runs body() under the guard; after a fault runs the handler. True when the body ran to its end.
template <class Body>
bool GuardedRun(Body&& body) {
    const bool ran = plat::guarded(static_cast<Body&&>(body), CallbackFaultFilter);
    if (!ran) CallbackFaultHandler();
    return ran;
}

template <class Body>
double GuardedIcon(Body&& body) {
    double image = kNoImage;
    GuardedRun([&] { body(image); });
    return image;
}

template <class Counter, class Body>
double GuardedString(Counter& counter, Body&& body) {
    GuardedRun([&] { body(counter); });
    return static_cast<double>(counter);
}

template <class Body>
int32_t GuardedMouse(Body&& body) {
    GuardedRun([&] { body(); });
    return 0;
}

template <class Body>
void GuardedGauge(Body&& body) {
    GuardedRun([&] { body(); });
}

template <class Body, class Refresh>
void GuardedGauge(Body&& body, Refresh&& refresh) {
    bool requested = false;
    GuardedRun([&] { body(requested); });
    if (requested) GuardedRun([&] { refresh(); });
}
