// The module's options: the configuration file and the words of the host aircraft's title.
#include "aircraft/core/system_passes.h"

namespace jet {

void load_configuration_once() {}

void title_options_pass() {}

}  // namespace jet
