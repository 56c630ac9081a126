#include "results/ResEspacio.h"

#include "results/LectorResultados.h"
#include "results/MaxMin.h"

ResEspacio::ResEspacio(const std::string& nombre) : Contenedor(nombre) { tipo = kTipo; }

bool ResEspacio::leerDesglose(LectorResultados& lector) {
  return ::leerDesglose(lector, area, conceptos, componentes);
}

void ResEspacio::reservarComponentes(int n) { componentes.assign(n > 0 ? static_cast<std::size_t>(n) : 0, FilaDesglose()); }

bool ResEspacio::leerMensual(LectorResultados& lector, std::array<float, 12>& valores, const char* clave) {
  std::array<float, 12> leidos{};
  if (!lector.leerReales(leidos)) return false;
  valores = leidos;
  for (float v : valores) MaxMin::dameInstancia()->actualizar(clave, v);
  return true;
}

bool ResEspacio::leerCalefaccionMensual(LectorResultados& lector) {
  return leerMensual(lector, calefaccionMensual, "EspMInv");
}

bool ResEspacio::leerRefrigeracionMensual(LectorResultados& lector) {
  return leerMensual(lector, refrigeracionMensual, "EspMVer");
}

RegistroDia ResEspacio::leerDia(CasoPunta caso, int mes, CriterioPunta criterio) const {
  FicheroCargas* f = caso == CasoPunta::refrigeracionTV || caso == CasoPunta::calefaccionTV ? ficheroTV : ficheroTC;
  const int c = static_cast<int>(criterio);
  if (!f || mes < 0 || mes > 12 || indiceEspacio < 0 || diasPorEspacio <= 0) return {};
  const int dia = diasPunta[c][static_cast<int>(caso)][mes];
  // A day outside the space's block would be another space's record.
  if (dia < 0 || dia >= diasPorEspacio) return {};
  return f->leer(static_cast<std::uint64_t>(indiceEspacio) * static_cast<std::uint64_t>(diasPorEspacio) +
                 static_cast<std::uint64_t>(dia));
}

RegistroDia ResEspacio::leerDiaTVRefrigeracion(int mes, CriterioPunta criterio) const {
  return leerDia(CasoPunta::refrigeracionTV, mes, criterio);
}
RegistroDia ResEspacio::leerDiaTVCalefaccion(int mes, CriterioPunta criterio) const {
  return leerDia(CasoPunta::calefaccionTV, mes, criterio);
}
RegistroDia ResEspacio::leerDiaTCRefrigeracion(int mes, CriterioPunta criterio) const {
  return leerDia(CasoPunta::refrigeracionTC, mes, criterio);
}
RegistroDia ResEspacio::leerDiaTCCalefaccion(int mes, CriterioPunta criterio) const {
  return leerDia(CasoPunta::calefaccionTC, mes, criterio);
}
