#pragma once
// Registers the HVAC kinds with the object factory: correction factors (65,
// 67 to 69), equipment (70 on).  Programs call it at start, after
// Modelo::registrar().
namespace Climatizacion {
void registrar();
}
