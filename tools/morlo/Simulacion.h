#pragma once
// The hourly simulation of the systems over the zones of the summary: the
// needs of every zone, their emission through the terminal units, their
// generation, the hot water, and the final energy by service and energy
// type.  tools/morlo/README.md states each step and its source.
#include <array>
#include <map>
#include <string>
#include <vector>

namespace morlo {

struct Entrada;
struct ZonaResumen;
struct Clima;

enum Servicio : int { kCalefaccion = 0, kRefrigeracion = 1, kACS = 2 };
inline constexpr int kServicios = 3;

struct ResultadoServicio {
  double cubierta = 0;       // kWh delivered
  double noCubierta = 0;     // kWh asked of the system and not delivered
  int horasNoCubiertas = 0;  // hours with more than 1 W undelivered
  std::map<std::string, double> final;  // kWh by energy type
  double finalTotal() const;
};

struct ResultadoSistema {
  std::string nombre;
  std::array<ResultadoServicio, kServicios> servicios;
};

struct Resultado {
  std::vector<ResultadoSistema> sistemas;  // in the input's order
  // The building's hours in which some system fell short of a service.
  std::array<int, kServicios> horasNoCubiertas{};
  // kWh that zones need of a service that no system gives them.
  std::array<double, kServicios> sinSistema{};
};

// Simulates the year.  `registro` gets a line for each thing it passes over
// (a zone that is not in the summary, a multiplier that is not applied,
// ...), which names no zone or system but by its position.  Aborts on what
// it cannot simulate.
Resultado simular(const Entrada& entrada, const std::vector<ZonaResumen>& zonas, const Clima& clima,
                  std::vector<std::string>& registro);

}  // namespace morlo
