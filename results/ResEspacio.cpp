#include "results/ResEspacio.h"

#include "core/Directorios.h"
#include "platform/Ficheros.h"
#include "results/FormulariosResultados.h"
#include "results/LectorResultados.h"
#include "results/MaxMin.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

ResEspacio::ResEspacio(const std::string& nombre) : Contenedor(nombre) { tipo = kTipo; }

void ResEspacio::mostrar() {
  if (FormulariosResultados* f = formulariosResultados()) f->mostrar(*this);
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

CargasDias ResEspacio::cargasDias(bool constante, int mesRef, int mesCal, CriterioPunta criterioRef,
                                  CriterioPunta criterioCal) const {
  CargasDias d;
  d.conPuntas = constante ? puntasTC : puntasTV;
  // A space without the peak data of its run shows empty curves.
  if (!d.conPuntas) return d;
  const CasoPunta casoRef = constante ? CasoPunta::refrigeracionTC : CasoPunta::refrigeracionTV;
  const CasoPunta casoCal = constante ? CasoPunta::calefaccionTC : CasoPunta::calefaccionTV;
  const int local = static_cast<int>(CriterioPunta::local);
  d.refrigeracion = leerDia(casoRef, mesRef, criterioRef);
  d.calefaccion = leerDia(casoCal, mesCal, criterioCal);
  d.exteriorInvierno = temperaturasExteriores(diasPunta[local][static_cast<int>(casoCal)][12]);
  d.exteriorVerano = temperaturasExteriores(diasPunta[local][static_cast<int>(casoRef)][12]);
  return d;
}

void ResEspacio::mostrarCargasTV(int mesRef, int mesCal) {
  if (FormulariosResultados* f = formulariosResultados()) f->mostrarCargas(*this, false, mesRef, mesCal);
}

void ResEspacio::mostrarCargasTC(int mesRef, int mesCal) {
  if (FormulariosResultados* f = formulariosResultados()) f->mostrarCargas(*this, true, mesRef, mesCal);
}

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

float ResEspacio::valorCalefaccion(const RegistroDia& r, int h, CriterioPunta criterio) {
  using S = RegistroDia::Serie;
  const float sensible = r.valor(S::Q_T, h) - r.valor(S::Q_L, h);
  return criterio == CriterioPunta::local ? sensible : sensible + r.valor(S::Ven_S, h);
}

float ResEspacio::valorRefrigeracion(const RegistroDia& r, int h, CriterioPunta criterio) {
  using S = RegistroDia::Serie;
  if (criterio == CriterioPunta::local) return r.valor(S::Q_T, h) - r.valor(S::Q_L, h);
  return r.valor(S::Q_T, h) + r.valor(S::Ven_S, h) + r.valor(S::Ven_L, h);
}

DesglosePunta ResEspacio::desglose(const RegistroDia& r, int h) {
  using S = RegistroDia::Serie;
  const auto v = [&](S s) { return r.valor(s, h); };
  DesglosePunta d;
  const auto fila = [&](DesglosePunta::Fila f, float sensible, float latente) {
    d.valores[f] = {sensible, latente, sensible + latente};
  };
  fila(DesglosePunta::local, v(S::Q_T) - v(S::Q_L), v(S::Q_L));
  fila(DesglosePunta::ventilacion, v(S::Ven_S), v(S::Ven_L));
  fila(DesglosePunta::bateria, v(S::Q_T) - v(S::Q_L) + v(S::Ven_S), v(S::Q_L) + v(S::Ven_L));
  fila(DesglosePunta::muros, v(S::ME), 0.0f);
  fila(DesglosePunta::cubiertas, v(S::CU), 0.0f);
  fila(DesglosePunta::suelos, v(S::SU), 0.0f);
  fila(DesglosePunta::conduccionVentanas, v(S::CV), 0.0f);
  fila(DesglosePunta::radiacionVentanas, v(S::RV), 0.0f);
  fila(DesglosePunta::cargasInternas, v(S::Ocu_S) + v(S::Ilu) + v(S::Equ_S), v(S::Ocu_L) + v(S::Equ_L));
  fila(DesglosePunta::ventilacionDesglose, v(S::Ven_S), v(S::Ven_L));
  // The totals as the engine's series give them, not rounded twice.
  d.valores[DesglosePunta::local][2] = v(S::Q_T);
  d.valores[DesglosePunta::bateria][2] = v(S::Q_T) + v(S::Ven_S) + v(S::Ven_L);
  return d;
}

bool ResEspacio::calcularPuntas(FicheroCargas* fichero, CasoPunta refrigeracion, CasoPunta calefaccion) {
  constexpr int kDiasMes = 7;
  constexpr int kDiasCalefaccion = 12 * kDiasMes;
  diasPorEspacio = kDiasPorEspacio;
  const int casos[2] = {static_cast<int>(calefaccion), static_cast<int>(refrigeracion)};
  for (int c = 0; c < 2; ++c)
    for (int k : casos) mesPunta[c][k] = -1;
  if (!fichero || indiceEspacio < 0) return false;

  // The whole block first: a file cut short shows nothing of the space
  // rather than another space's or stale values.
  std::vector<RegistroDia> registros;
  registros.reserve(kDiasPorEspacio);
  const std::uint64_t inicio = static_cast<std::uint64_t>(indiceEspacio) * kDiasPorEspacio;
  for (int r = 0; r < kDiasPorEspacio; ++r) {
    registros.push_back(fichero->leer(inicio + static_cast<std::uint64_t>(r)));
    if (!registros.back().leido) return false;
  }

  MaxMin* rango = MaxMin::dameInstancia();
  constexpr float kInfinito = std::numeric_limits<float>::infinity();
  for (int pasada = 0; pasada < 2; ++pasada) {
    const bool calor = pasada == 0;
    const int caso = casos[pasada];
    const char* clave = calor ? "EspHInv" : "EspHVer";
    // Heating wins by the lowest value, cooling by the highest.
    const float signo = calor ? -1.0f : 1.0f;
    float rangoMax = -kInfinito, rangoMin = kInfinito;
    float anual[2] = {-kInfinito, -kInfinito};
    for (int m = 0; m < 12; ++m) {
      float mensual[2] = {-kInfinito, -kInfinito};
      for (int c = 0; c < 2; ++c) diasPunta[c][caso][m] = (calor ? 0 : kDiasCalefaccion) + kDiasMes * m;
      for (int d = 0; d < kDiasMes; ++d) {
        const int r = (calor ? 0 : kDiasCalefaccion) + kDiasMes * m + d;
        const RegistroDia& registro = registros[static_cast<std::size_t>(r)];
        int horaAnual[2] = {-1, -1};
        for (int h = 0; h < RegistroDia::kHoras; ++h) {
          using S = RegistroDia::Serie;
          const auto ampliar = [&](float v) {
            rangoMax = std::max(rangoMax, v);
            rangoMin = std::min(rangoMin, v);
          };
          for (int s = 0; s < numSeriesRango && s < RegistroDia::kSeries; ++s) ampliar(registro.valor(s, h));
          ampliar(registro.valor(S::ME, h) + registro.valor(S::CU, h) + registro.valor(S::SU, h) +
                  registro.valor(S::CV, h) + registro.valor(S::RV, h) + registro.valor(S::Inf_S, h));
          ampliar(registro.valor(S::Q_T, h) + registro.valor(S::Ven_S, h) + registro.valor(S::Ven_L, h));
          rango->actualizar(clave, rangoMax);
          rango->actualizar(clave, rangoMin);
          for (int c = 0; c < 2; ++c) {
            const auto criterio = static_cast<CriterioPunta>(c);
            const float v = signo * (calor ? valorCalefaccion(registro, h, criterio)
                                           : valorRefrigeracion(registro, h, criterio));
            if (v > mensual[c]) {
              mensual[c] = v;
              diasPunta[c][caso][m] = r;
            }
            if (v > anual[c]) {
              anual[c] = v;
              diasPunta[c][caso][12] = r;
              mesPunta[c][caso] = m;
              horaAnual[c] = h;
            }
          }
        }
        for (int c = 0; c < 2; ++c) {
          if (horaAnual[c] < 0) continue;
          PuntaEspacio& p = puntas[c][caso];
          p.mes = static_cast<float>(m + 1);
          p.hora = static_cast<float>(horaAnual[c]);
          p.dia = d;
          p.desglose = desglose(registro, horaAnual[c]);
        }
      }
    }
  }
  return true;
}

void ResEspacio::calcularPuntasTV() {
  puntasTV = calcularPuntas(ficheroTV, CasoPunta::refrigeracionTV, CasoPunta::calefaccionTV);
}

void ResEspacio::calcularPuntasTC() {
  puntasTC = calcularPuntas(ficheroTC, CasoPunta::refrigeracionTC, CasoPunta::calefaccionTC);
  // The temperature charts' scale.
  MaxMin* rango = MaxMin::dameInstancia();
  rango->maxTemp = 55.0f;
  rango->minTemp = -20.0f;
}
