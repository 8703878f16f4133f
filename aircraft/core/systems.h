// The systems gauge: the aircraft module's heartbeat and its bridge to the host and FSUIPC.
#pragma once

#include <cstdint>

#include "aircraft/core/host_link.h"
#include "host/gauge.h"

namespace jet {

extern gauge::GaugeHeader systems_gauge;

void systems_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

// One FSUIPC read of the frame's batch.
struct FsuipcReadRequest {
    uint32_t offset;
    uint32_t size;
    void* dest;
};
// The batch queued at every pre-update, in queue order.
extern const FsuipcReadRequest kFsuipcReadBatch[];
extern const int32_t kFsuipcReadBatchSize;

// Host variables refreshed at every pre-update, in refresh order.
extern const HostVar kRefreshedHostVariables[];
extern const int32_t kRefreshedHostVariableCount;

}  // namespace jet
