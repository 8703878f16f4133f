// The door panel `ovhd_doorcvr` over the voice recorder (overhead_cabin.h).
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/overhead_cabin.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {
namespace {

constexpr int32_t kFirstExitChosen = 1;  // FSUIPC 0x0BA8

constexpr HostVar kPreDrawRefresh[] = {HostVar::kAnnunciatorSupply, HostVar::kOnGround,
                                       HostVar::kCabinOpenToOutside};

double forward_entry_lamp(gauge::Element*) {
    return lamp_image(host_value(HostVar::kCabinOpenToOutside) != 0.0);
}

double equip_lamp(gauge::Element*) {
    return lamp_image(pneumatics.ground_air_connected != 0);
}

// A left click opens or closes the host's exit on the ground; a right click does so anywhere and
// then sends 65539 while FSUIPC 0x0BA8 reads 1, else 66390 (the event the ground spoiler flag
// also keeps host variable 866 in step with). Both sound.
int32_t door_box(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) {
        if (host_value(HostVar::kOnGround) != 0.0) send_host_event(kEventExitToggle);
    } else if (event == gauge::kMouseRightSingle) {
        send_host_event(kEventExitToggle);
        send_host_event(mirrors.fsuipc_in_0ba8 == kFirstExitChosen ? kEventExitSelectFirst
                                                                   : kEventGroundSpoilerSync);
    } else {
        return 0;
    }
    play_click(kCueToggleLight);
    return 0;
}

// The panel's own element chain, resolved once for its pre-draws.
ElementChain ovhd_doorcvr_chain;

void ovhd_doorcvr_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    static constexpr int32_t kLit[] = {kOverlayElement};
    if (service == gauge::kPreDraw)
        overhead_pre_draw<kPreDrawRefresh, kLit, kNoElements>(header, ovhd_doorcvr_chain);
}

constexpr uint32_t kPanelBitmap = 7500;
constexpr uint32_t kOverlayBitmap = 7501;
constexpr uint32_t kForwardEntryBitmap = 7502;  // three images each: dark, lit dim, lit bright
constexpr uint32_t kEquipBitmap = 7505;

gauge::IconElement equip = lamp_element(81, 32, equip_lamp, kEquipBitmap, nullptr);
gauge::Element* const after_forward_entry[] = {&equip.base, nullptr};
gauge::IconElement forward_entry =
    lamp_element(32, 9, forward_entry_lamp, kForwardEntryBitmap, after_forward_entry);
gauge::Element* const after_overlay[] = {&forward_entry.base, nullptr};
gauge::StaticImageElement overlay = overlay_element(kOverlayBitmap, after_overlay);
gauge::Element* const after_panel[] = {&overlay.base, nullptr};
gauge::StaticImageElement panel = picture_element(0, 0, kPanelBitmap, after_panel);

const gauge::MouseRect kMouse[] = {
    mouse_box(32, 9, 44, 22, door_box, gauge::kMouseLeftSingle | gauge::kMouseRightSingle),
    kMouseTableEnd,
};

}  // namespace

gauge::GaugeHeader ovhd_doorcvr_gauge = {
    gauge::kGaugeHeaderVersion, "ovhd_doorcvr",     &panel.base, kMouse,  ovhd_doorcvr_callback,
    kOvhdDoorcvrWidth,          kOvhdDoorcvrHeight, nullptr,     nullptr,
};

}  // namespace jet
