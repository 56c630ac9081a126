#include "tools/morlo/ResumenZonas.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/building/ResumenZona.h"
#include "tools/morlo/Aborto.h"

namespace morlo {

namespace {

constexpr std::size_t kRegistro = sizeof(motor::ResumenZona);
constexpr int kHoras = motor::ResumenZona::horas;

std::vector<float> serie(const float* valores) {
  std::vector<float> s(valores, valores + kHoras);
  for (float v : s)
    if (!std::isfinite(v)) abortar("El resumen de zonas tiene valores que no son finitos");
  return s;
}

}  // namespace

std::vector<ZonaResumen> leerResumen(const std::string& bytes) {
  std::int32_t cuantas = -1;
  if (bytes.size() >= sizeof cuantas) std::memcpy(&cuantas, bytes.data(), sizeof cuantas);
  if (cuantas < 0 || bytes.size() != sizeof cuantas + static_cast<std::size_t>(cuantas) * kRegistro)
    abortar("El resumen de zonas no tiene el tamaño de sus registros");
  std::vector<ZonaResumen> zonas;
  auto registro = std::make_unique<motor::ResumenZona>();
  for (std::int32_t z = 0; z < cuantas; ++z) {
    std::memcpy(registro.get(), bytes.data() + sizeof cuantas + static_cast<std::size_t>(z) * kRegistro,
                kRegistro);
    const motor::ResumenZona& r = *registro;
    ZonaResumen zona;
    const char* nombre = r.cabecera.nombre;
    std::string n(nombre, strnlen(nombre, sizeof r.cabecera.nombre));
    for (char c : n)
      if (c != '"') zona.nombre += c;
    zona.area = r.cabecera.area;
    zona.multiplicador = r.cabecera.multiplicador;
    zona.calefaccion.assign(kHoras, 0);
    zona.refrigeracion.assign(kHoras, 0);
    for (int t = 0; t < kHoras; ++t) {
      zona.calefaccion[static_cast<std::size_t>(t)] = r.calefaccionDisponible[t] != 0;
      zona.refrigeracion[static_cast<std::size_t>(t)] = r.refrigeracionDisponible[t] != 0;
    }
    zona.sensible = serie(r.cargaSensible);
    zona.latente = serie(r.cargaLatenteInterna);
    zona.consignaCalefaccion = serie(r.consignaCalefaccion);
    zona.consignaRefrigeracion = serie(r.consignaRefrigeracion);
    zona.temperatura = serie(r.temperaturaAire);
    zona.masaExterior = serie(r.caudalMasicoExterior);
    zonas.push_back(std::move(zona));
  }
  return zonas;
}

}  // namespace morlo
