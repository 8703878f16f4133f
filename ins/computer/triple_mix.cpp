// The triple-mix step: eligibility, status-state switching and the mix point for all three units.
#include "ins/computer/triple_mix.h"

#include "ins/computer/navmath.h"
#include "ins/computer/status.h"
#include "ins/computer/unit.h"

namespace {
// The mix works from RawPosition, latitude at index 0 and longitude at index 1, not from
// PresentPosition.
ins::LatLon RawOf(const InsUnit& unit) {
    return ins::LatLon{unit.RawPosition[0], unit.RawPosition[1]};
}
}  // namespace

void TripleMix() {
    // UnitById gives null only for ids outside 1..3, so these three pointers need no check.
    InsUnit* units[kUnitCount] = {UnitById(1), UnitById(2), UnitById(3)};
    ins::MixUnit seen[kUnitCount];
    for (int i = 0; i < kUnitCount; ++i) {
        seen[i].unit_active = units[i]->UnitActive != 0;
        seen[i].warn_light = units[i]->WarnLight != 0;
        seen[i].in_nav = units[i]->OperatingMode == kModeNav;
    }
    // Eligibility is decided once, before any status changes below, so all three units are
    // switched on the same answer.
    const bool eligible = ins::MixEligible(static_cast<int32_t>(ins_state.MsuCount), seen);
    for (InsUnit* u : units) {
        const int32_t next = ins::MixStatusState(eligible, static_cast<int32_t>(u->StatusState));
        if (next != static_cast<int32_t>(u->StatusState)) SetStatusState(*u, next);
    }
    // The return comes after the switching loop because losing eligibility must still reach each
    // unit's StatusState. TripleMixPosition then keeps its last values.
    if (!eligible) return;

    const ins::LatLon mix = ins::TripleMixPoint(RawOf(*units[0]), RawOf(*units[1]), RawOf(*units[2]));
    for (InsUnit* u : units) {
        u->TripleMixPosition[0] = mix.lat_deg;
        u->TripleMixPosition[1] = mix.lon_deg;
        if (u->StatusState == kStatusTripleMix) {
            const ins::LatLon target = ins::MixCorrectionTarget(mix, RawOf(*u));
            u->CorrectionTarget[0] = target.lat_deg;
            u->CorrectionTarget[1] = target.lon_deg;
        }
    }
}
