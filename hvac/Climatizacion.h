#pragma once
// Registers the HVAC kinds with the object factory: correction factors (65,
// 67 to 69), equipment (70 to 78), hot-water demands and profiles (90, 91),
// energy types (92), the single-zone system (79) and the terminal units
// (87 to 89).  Programs call it at start, after
// Modelo::registrar().
namespace Climatizacion {
void registrar();
}
