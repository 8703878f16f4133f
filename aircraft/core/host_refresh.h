// A fixed list of host variables refreshed together, in list order.
//
// The list holds the variables' records themselves, found when it is made (at compile time), so
// that refreshing it hands the host one ready record after another: no token check and no fetch of
// the services table per variable. Refreshing a list asks the host for each value exactly as
// refresh_host_value() does, one look-up per entry in the same order.
#pragma once

#include <cstddef>

#include "aircraft/core/host_link.h"

namespace jet {

template <std::size_t N>
struct HostRefreshList {
    gauge::ModuleVar* records[N];
};

// The list of `vars`; every token must lie inside the record table (a compile-time error if not).
template <std::size_t N>
consteval HostRefreshList<N> host_refresh_list(const HostVar (&vars)[N]) {
    HostRefreshList<N> list{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto token = static_cast<int32_t>(vars[i]);
        if (token < 0 || token >= host_records::kCount) throw "host variable outside the record table";
        list.records[i] = &host_records::records[static_cast<std::size_t>(token)];
    }
    return list;
}

// Asks the host for the current value of every variable of the list, in list order.
template <std::size_t N>
inline void refresh_host_values(const HostRefreshList<N>& list) {
    const auto lookup = panel_services()->lookup_var;
    for (gauge::ModuleVar* record : list.records) lookup(record);
}

}  // namespace jet
