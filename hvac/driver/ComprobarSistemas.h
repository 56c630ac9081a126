#pragma once
// What the program HVAC lists leave dangling or cannot compute, one line
// each, for the systems driver and editor to show: a system's equipment,
// storage tank, terminal unit or hot-water demand that no list holds, an
// equipment's correction factor that the program factor list lacks, a zone
// that names no space, a table whose values do not fit its axes, a ducted
// system whose units give no supply flow.  The writers skip such items.
#include <string>
#include <vector>

namespace hvac {

std::vector<std::string> comprobarSistemas();

}  // namespace hvac
