// The Config gauge: data set hand-over at the first pre-install and the unit rotation at pre-update.
#include "ins/panels/config_gauge.h"

#include "ins/computer/lifecycle.h"
#include "ins/computer/state_file.h"
#include "ins/panels/guarded_callbacks.h"

ConfigState config_state;
const ConfigEntries kConfigCoreEntries = {::SetDataFileNames, ::StateFileLoad, ::UnitFrame};
ConfigEntries config_entries = kConfigCoreEntries;

namespace {

constexpr int32_t kPhaseUnit1 = 0;
constexpr int32_t kPhaseUnit2 = 2;
constexpr int32_t kPhaseUnit3 = 4;
constexpr int32_t kPhaseCount = 6;

gauge::StaticImageElement config_picture = {
    {gauge::ElementKind::StaticImage, gauge::kImageTransparent, 0, 0, nullptr, nullptr, 0.0},
    kConfigBitmap,
};

// The data set is named once per module load, by whichever Config gauge is installed first.
void ConfigPreInstall(const gauge::GaugeHeader* header) {
    if (ins_state.ConfigInstalled) return;
    ins_state.ConfigInstalled = 1;
    config_entries.SetDataFileNames(header != nullptr ? header->parameters : nullptr);
    config_entries.StateFileLoad();
}

// One step of the rotation. Each placed Config gauge steps the same rotation. A fault in a unit
// frame leaves the phase where it was.
void ConfigPreUpdate() {
    if (!ins_state.RunFlag) return;
    ++ins_state.FrameCount;
    switch (config_state.ConfigPhase) {
        case kPhaseUnit1:
            config_entries.UnitFrame(ins_state.Units[0]);
            break;
        case kPhaseUnit2:
            config_entries.UnitFrame(ins_state.Units[1]);
            break;
        case kPhaseUnit3:
            config_entries.UnitFrame(ins_state.Units[2]);
            break;
        default:
            break;
    }
    int32_t& phase = config_state.ConfigPhase;
    ++phase;
    // Unit 3 is reached only through unit 2's phase.
    if (phase == kPhaseUnit2 && !ins_state.Units[1].Present) {
        phase = 0;
    } else if (phase == kPhaseUnit3 && !ins_state.Units[2].Present) {
        phase = 0;
    } else if (phase == kPhaseCount) {
        phase = 0;
    }
}

}  // namespace

void ConfigGcb(gauge::GaugeHeader* header, int32_t service, uintptr_t extra) {
    (void)extra;
    GuardedGauge([header, service] {
        switch (service) {
            case gauge::kPreInstall:
                ConfigPreInstall(header);
                break;
            case gauge::kPreUpdate:
                ConfigPreUpdate();
                break;
            default:
                break;
        }
    });
}

gauge::GaugeHeader config_gauge = {
    gauge::kGaugeHeaderVersion, "Config", &config_picture.base, nullptr, ConfigGcb, 1, 1, nullptr, nullptr,
};
