// The host's battery and avionics masters and its landing, taxi and anti-collision lights kept in
// step with the aircraft's switches, also against a host that shows a toggle late or not at all.
#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/aircraft_electrical/electrical_fixture.h"

namespace {

using elec_test::Electrical;
using elec_test::kAntiCollision;
using elec_test::kAvionicsMaster;
using elec_test::kBatteryMaster;
using elec_test::kLandingLights;
using elec_test::kTaxiLights;
using jet::electrical;

const std::map<uint32_t, jet::HostVar> kToggledToken = {
    {kBatteryMaster, jet::HostVar::kBatteryMaster},         {kAvionicsMaster, jet::HostVar::kAvionicsMaster},
    {kLandingLights, jet::HostVar::kLandingLightsOn},       {kTaxiLights, jet::HostVar::kTaxiLightsOn},
    {kAntiCollision, jet::HostVar::kAntiCollisionLightsOn},
};

// A host that shows each toggle `lag` updates after it was sent (at that update's refresh), or
// never when `lag` is negative.
class HostToggles : public Electrical {
protected:
    void run(int count) {
        for (int i = 0; i < count; ++i) {
            ++now;
            for (auto it = pending.begin(); it != pending.end();) {
                if (it->first == now) {
                    const double value = fake::panel().vars[static_cast<int32_t>(it->second)];
                    fake::set_var(it->second, value != 0.0 ? 0.0 : 1.0);
                    it = pending.erase(it);
                } else {
                    ++it;
                }
            }
            update();
            const auto& events = fake::panel().events;
            for (; seen < events.size(); ++seen) {
                sent_at[events[seen].id].push_back(now);
                auto token = kToggledToken.find(events[seen].id);
                if (token != kToggledToken.end() && lag >= 0)
                    pending.push_back({now + 1 + lag, token->second});
            }
        }
    }
    double host(int32_t token) { return fake::panel().vars[token]; }

    int lag = 0;
    int now = 0;
    size_t seen = 0;
    std::vector<std::pair<int, jet::HostVar>> pending;  // update at which it shows, variable
    std::map<uint32_t, std::vector<int>> sent_at;       // event -> updates at which it went out
};

class MasterLag : public HostToggles, public ::testing::WithParamInterface<int> {};

TEST_P(MasterLag, BatterySwitchOffTogglesEachMasterOnce) {
    lag = GetParam();
    electrical.battery_switch = 0;
    run(120);
    EXPECT_EQ(sent(kBatteryMaster), 1);
    EXPECT_EQ(sent(kAvionicsMaster), 1);
    EXPECT_EQ(host(364), 0.0);
    EXPECT_EQ(host(740), 0.0);

    electrical.battery_switch = 1;
    run(120);
    EXPECT_EQ(sent(kBatteryMaster), 2);
    EXPECT_EQ(sent(kAvionicsMaster), 2);
    EXPECT_EQ(host(364), 1.0);
    EXPECT_EQ(host(740), 1.0);
}

// 0: the host shows the toggle at the very next update, as a host that follows at once.
INSTANTIATE_TEST_SUITE_P(Updates, MasterLag, ::testing::Values(0, 1, 2, 5, 17, 35),
                         [](const auto& info) { return "ShownAfter" + std::to_string(info.param); });

TEST_F(HostToggles, WithoutTheSettleAOneUpdateLateHostWouldBeToggledBack) {
    // The same host as above with a lag of 1 sees its master toggled only once, where a toggle on
    // every disagreeing update would have sent a second one that undoes the first.
    lag = 1;
    fake::set_var(jet::HostVar::kBatteryMaster, 0);
    fake::set_var(jet::HostVar::kAvionicsMaster, 0);
    run(60);
    EXPECT_EQ(sent_at[kBatteryMaster], std::vector<int>{1});
    EXPECT_EQ(sent_at[kAvionicsMaster], std::vector<int>{1});
    EXPECT_EQ(host(364), 1.0);
}

TEST_F(HostToggles, AHostThatNeverFollowsIsAskedAgainEvery36Updates) {
    lag = -1;
    electrical.battery_switch = 0;
    run(100);
    EXPECT_EQ(sent_at[kBatteryMaster], (std::vector<int>{1, 37, 73}));
    EXPECT_EQ(sent_at[kAvionicsMaster], (std::vector<int>{1, 37, 73}));
}

TEST_F(HostToggles, SwitchedBackWhileTheToggleIsOnItsWay) {
    lag = 5;
    electrical.battery_switch = 0;
    run(1);
    electrical.battery_switch = 1;
    run(60);
    // The host showed the first toggle at update 7 and so disagreed again: that is answered at
    // once, and the host ends where the switch is.
    EXPECT_EQ(sent_at[kBatteryMaster], (std::vector<int>{1, 7}));
    EXPECT_EQ(host(364), 1.0);
    EXPECT_EQ(host(740), 1.0);
}

TEST_F(HostToggles, MastersAgreeingWithTheSwitchGetNothing) {
    run(100);
    EXPECT_EQ(sent(kBatteryMaster), 0);
    EXPECT_EQ(sent(kAvionicsMaster), 0);
}

// ---------------------------------------------------------------- host lights
TEST_F(HostToggles, LightsAreComparedInPhase6AfterTheirRefresh) {
    lag = -1;
    jet::electrical_inputs.anti_collision_switch = 1;
    fake::set_var(jet::HostVar::kAntiCollisionLightsOn, 0);
    for (int i = 0; i < 36; ++i) {
        fake::panel().lookups.clear();
        run(1);
        std::vector<int32_t> lights;
        for (int32_t token : fake::panel().lookups)
            if (token == 14 || token == 369 || token == 368) lights.push_back(token);
        if (jet::frame.frame_phase == 6)
            EXPECT_EQ(lights, (std::vector<int32_t>{14, 369, 368}));
        else
            EXPECT_TRUE(lights.empty()) << int(jet::frame.frame_phase);
    }
    EXPECT_EQ(sent_at[kAntiCollision], std::vector<int>{6}) << "the next phase 6 waits for the host";
}

enum class Power { Dark, BatteryOnly, Generators };

struct LightsCase {
    const char* name;
    Power power;
    int32_t outboard, inboard;
    uint8_t taxi, anti_collision;
    double host_landing, host_taxi, host_anti_collision;
    int landing_events, taxi_events, anti_collision_events;
};
void PrintTo(const LightsCase& c, std::ostream* os) {
    *os << c.name;
}

const LightsCase kLights[] = {
    {"LandingWithoutPanelPowerStaysOff", Power::BatteryOnly, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {"LandingOnWithoutPanelPowerGoesOff", Power::BatteryOnly, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0},
    {"InboardLandingOn", Power::Generators, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0},
    {"OutboardLandingOn", Power::Generators, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0},
    {"LandingSwitchesOff", Power::Generators, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0},
    {"TaxiOn", Power::Generators, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},
    {"TaxiWithoutPanelPower", Power::BatteryOnly, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
    {"TaxiOnWithoutPanelPowerGoesOff", Power::BatteryOnly, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0},
    {"AntiCollisionOnTheBatteryBus", Power::BatteryOnly, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1},
    {"AntiCollisionDark", Power::Dark, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1},
    {"AllOnAndAgreeing", Power::Generators, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0},
    {"AllOffAndAgreeing", Power::Dark, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

class HostLights : public HostToggles, public ::testing::WithParamInterface<LightsCase> {};

TEST_P(HostLights, WantedStateAgainstTheHost) {
    const LightsCase& c = GetParam();
    if (c.power == Power::Generators) on_engine_generators();
    if (c.power == Power::Dark) electrical.battery_switch = 0;
    jet::electrical_inputs.landing_lights_outboard = c.outboard;
    jet::electrical_inputs.landing_lights_inboard = c.inboard;
    jet::electrical_inputs.taxi_light_switch = c.taxi;
    jet::electrical_inputs.anti_collision_switch = c.anti_collision;
    fake::set_var(jet::HostVar::kLandingLightsOn, c.host_landing);
    fake::set_var(jet::HostVar::kTaxiLightsOn, c.host_taxi);
    fake::set_var(jet::HostVar::kAntiCollisionLightsOn, c.host_anti_collision);
    lag = -1;
    run_to_phase_before(6);
    fake::panel().events.clear();
    seen = 0;
    run(18);
    EXPECT_EQ(sent(kLandingLights), c.landing_events);
    EXPECT_EQ(sent(kTaxiLights), c.taxi_events);
    EXPECT_EQ(sent(kAntiCollision), c.anti_collision_events);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostLights, ::testing::ValuesIn(kLights),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostToggles, ALightTheHostShowsLateIsNotToggledBackAtTheNextPass) {
    on_engine_generators();
    jet::electrical_inputs.taxi_light_switch = 1;
    lag = 20;  // more than one pass of the light sync
    run(200);
    EXPECT_EQ(sent(kTaxiLights), 1);
    EXPECT_EQ(host(369), 1.0);
}

TEST_F(HostToggles, ALightTheHostNeverShowsIsAskedAgainEverySecondPass) {
    on_engine_generators();
    jet::electrical_inputs.taxi_light_switch = 1;
    lag = -1;
    run_to_phase_before(6);
    const int first = now + 1;
    run(18 * 5);
    EXPECT_EQ(sent_at[kTaxiLights], (std::vector<int>{first, first + 36, first + 72}));
}

}  // namespace
