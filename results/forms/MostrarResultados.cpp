// The result objects fill their forms, when the program has installed them.
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"

#include <bit>

#include "core/Directorios.h"
#include "platform/Ficheros.h"
#include "results/forms/Controles.h"
#include "results/forms/TforResEdificio.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/TforResVentana.h"
#include "results/ResVentana.h"
#include "results/forms/VentanasResultados.h"

void ResEdificio::mostrar() {
  if (VentanasResultados* v = ventanasResultados()) v->forResEdificio->mostrar(*this);
}

void ResEspacio::mostrar() {
  if (VentanasResultados* v = ventanasResultados()) v->forResEspacio->mostrar(*this);
}

std::vector<float> ResEspacio::temperaturasExteriores(int dia) {
  constexpr std::size_t kRegistro = 24 * 4;
  std::string bytes;
  if (dia < 0 || !plataforma::leerBytes(Directorios::dameInstancia()->dameRutaTemporal("Tempera.e"), bytes) ||
      bytes.size() < (static_cast<std::size_t>(dia) + 1) * kRegistro)
    return {};
  std::vector<float> t(24);
  for (std::size_t h = 0; h < 24; ++h) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + static_cast<std::size_t>(dia) * kRegistro + 4 * h;
    t[h] = std::bit_cast<float>(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                                std::uint32_t(b[3]) << 24);
  }
  return t;
}

void ResEspacio::mostrarCargas(bool constante, int mesRef, int mesCal) {
  VentanasResultados* v = ventanasResultados();
  if (!v) return;
  TforResEspacio& f = *v->forResEspacio;
  const auto criterio = [](const TforResEspacio::Horario& h) {
    return h.rgCriterio->itemIndex() == 0 ? CriterioPunta::local : CriterioPunta::bateria;
  };
  const bool conPuntas = constante ? puntasTC : puntasTV;
  const CasoPunta casoRef = constante ? CasoPunta::refrigeracionTC : CasoPunta::refrigeracionTV;
  const CasoPunta casoCal = constante ? CasoPunta::calefaccionTC : CasoPunta::calefaccionTV;
  // A space without the peak data of its run shows empty curves.
  const RegistroDia refrigeracion = conPuntas ? leerDia(casoRef, mesRef, criterio(f.horario(false, constante))) : RegistroDia{};
  const RegistroDia calefaccion = conPuntas ? leerDia(casoCal, mesCal, criterio(f.horario(true, constante))) : RegistroDia{};
  const int local = static_cast<int>(CriterioPunta::local);
  const std::vector<float> invierno =
      conPuntas ? temperaturasExteriores(diasPunta[local][static_cast<int>(casoCal)][12]) : std::vector<float>{};
  const std::vector<float> verano =
      conPuntas ? temperaturasExteriores(diasPunta[local][static_cast<int>(casoRef)][12]) : std::vector<float>{};
  f.mostrarDiasPunta(constante, refrigeracion, calefaccion, invierno, verano, puntas, conPuntas, area);
  if (!constante) f.ajustarEjesHorarios();
  (constante ? f.mesMaxRefC : f.mesMaxRef) = mesPunta[local][static_cast<int>(casoRef)];
  (constante ? f.mesMaxCalC : f.mesMaxCal) = mesPunta[local][static_cast<int>(casoCal)];
}

void ResEspacio::mostrarCargasTV(int mesRef, int mesCal) { mostrarCargas(false, mesRef, mesCal); }
void ResEspacio::mostrarCargasTC(int mesRef, int mesCal) { mostrarCargas(true, mesRef, mesCal); }

void ResVentana::mostrar() {
  if (VentanasResultados* v = ventanasResultados()) v->forResVentana->mostrar(*this);
}
