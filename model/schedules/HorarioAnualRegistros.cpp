// The record sets of an annual schedule: its day profiles, its distinct
// weeks and the SCHEDULE-PD with the end date of each period.
#include "model/schedules/HorarioAnual.h"

#include "core/Version.h"
#include "platform/Numeros.h"

#include <ostream>

namespace {

enum Modo { kDemanda = 0, kPunta = 1, kMurvane = 2 };

// First day-table entry of each representative week of the peak-load run
// (one month after another, twice), and the end date of each of the 24.
constexpr int kInicioPunta[12] = {1, 36, 64, 92, 120, 154, 182, 217, 245, 273, 308, 336};
constexpr int kFinPuntaDia[24] = {7, 14, 21, 28, 4, 11, 18, 25, 4, 11, 18, 25,
                                  1, 8, 15, 22, 29, 6, 13, 20, 27, 3, 10, 17};
constexpr int kFinPuntaMes[24] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3,
                                  4, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6};

// The name a profile is written under when the schedule has none in use.
constexpr const char* kSinPerfil = "Vacio";

}  // namespace

int HorarioAnual::slotEscrito(std::int32_t entrada) const {
  if (slotEnUso(entrada)) return entrada;
  // A day without profile (or on a free slot) takes the first profile in
  // use, so that every week names a day schedule that the file defines.
  for (int i = 0; i < kSlots; ++i)
    if (slotEnUso(i)) return i;
  return 0;
}

std::string HorarioAnual::nombreDiaGenerado(int posicion, int slot) const {
  const std::string n = slotEnUso(slot) ? nombresSlot[slot] : kSinPerfil;
  // A profile name that an earlier slot also bears gets its slot number,
  // so that each profile keeps a record of its own.
  for (int i = 0; i < slot; ++i)
    if (slotEnUso(i) && nombresSlot[i] == n)
      return "HA" + std::to_string(posicion) + "-" + std::to_string(slot) + "_" + n;
  return "HA" + std::to_string(posicion) + "_" + n;
}

void HorarioAnual::escribirBDLConjunto(std::ostream& f, int posicion) {
  if (Version::dameInstancia()->dameVersion() == Version::kPelmar && !utilizado) return;
  escribirConjunto(f, posicion, kDemanda);
}

void HorarioAnual::escribirBDLConjuntoPunta(std::ostream& f, int posicion) {
  escribirConjunto(f, posicion, kPunta);
}

void HorarioAnual::escribirBDLConjuntoMurvane(std::ostream& f, int posicion) {
  escribirConjunto(f, posicion, kMurvane);
}

void HorarioAnual::escribirConjunto(std::ostream& f, int posicion, int modo) {
  const bool punta = modo == kPunta;
  const bool murvane = modo == kMurvane;
  const int numeroSemanas = punta ? 24 : 52;
  const std::string prefijo = "HA" + std::to_string(posicion);

  // Distinct weeks, in order of first appearance.
  std::vector<std::array<int, 7>> distintas;
  const auto buscarOAnadir = [&](const std::array<int, 7>& dias) {
    for (std::size_t k = 0; k < distintas.size(); ++k)
      if (distintas[k] == dias) return static_cast<int>(k);
    distintas.push_back(dias);
    return static_cast<int>(distintas.size()) - 1;
  };
  std::vector<int> semanaDe(numeroSemanas);
  for (int w = 0; w < numeroSemanas; ++w) {
    const int inicio = punta ? kInicioPunta[w % 12] : 7 * w;
    std::array<int, 7> dias{};
    for (int d = 0; d < 7; ++d) dias[d] = slotEscrito(tablaDias[inicio + d]);
    semanaDe[w] = buscarOAnadir(dias);
  }

  // Day 365 is a Monday after the 52 whole weeks.
  int ultima = semanaDe[numeroSemanas - 1];
  if (!punta) {
    const int lunes = slotEscrito(tablaDias[364]);
    if (distintas[ultima][0] != lunes) {
      ultima = -1;
      for (std::size_t k = 0; k < distintas.size() && ultima < 0; ++k)
        if (distintas[k][0] == lunes) ultima = static_cast<int>(k);
      if (ultima < 0) {
        std::array<int, 7> todos{};
        todos.fill(lunes);
        distintas.push_back(todos);
        ultima = static_cast<int>(distintas.size()) - 1;
      }
    }
  }

  // Periods: a new one wherever the distinct week changes, each ending on
  // the last day of its last week, written as a real date.
  std::vector<int> semanaPeriodo;
  mesesFin.clear();
  diasFin.clear();
  for (int w = 0; w < numeroSemanas; ++w) {
    if (w == 0 || semanaDe[w] != semanaDe[w - 1]) {
      semanaPeriodo.push_back(semanaDe[w]);
      mesesFin.push_back(12);
      diasFin.push_back(31);
    }
    if (punta) {
      mesesFin.back() = kFinPuntaMes[w];
      diasFin.back() = kFinPuntaDia[w];
    } else {
      fechaRealDeDia(7 * w + 7, mesesFin.back(), diasFin.back());
    }
  }
  if (!punta) {
    if (ultima != semanaDe[numeroSemanas - 1]) {
      semanaPeriodo.push_back(ultima);
      mesesFin.push_back(12);
      diasFin.push_back(31);
    }
    mesesFin.back() = 12;
    diasFin.back() = 31;
  }
  if (semanaPeriodo.size() == 1) {
    mesesFin.back() = punta ? 6 : 12;
    diasFin.back() = punta ? 17 : 31;
  }

  const char* palabraTipo = palabraRegistro(tipoHorario);
  std::string palabraGrupo;
  const char* formato = "%.0f";
  float escala = 1.0f;
  switch (tipoHorario) {
    case TipoHorario::Fraccion:
      palabraGrupo = grupoHorario == "Ventilación" ? "Ventilación" : "Internas";
      formato = "%.2f";
      escala = 0.01f;
      break;
    case TipoHorario::Temperatura:
      palabraGrupo = "Temperaturas";
      formato = "%.1f";
      break;
    default:
      palabraGrupo = "Equipos";
      break;
  }

  // Day profiles: every slot in use (slot 0 when none is).
  std::vector<int> slots;
  for (int i = 0; i < kSlots; ++i)
    if (slotEnUso(i)) slots.push_back(i);
  if (slots.empty()) slots.push_back(0);
  for (int i : slots) {
    f << "\"" << nombreDiaGenerado(posicion, i) << "\" = DAY-SCHEDULE-PD\n";
    f << "    TYPE  = " << palabraTipo << "\n";
    if (!murvane) {
      f << "    GROUP = " << palabraGrupo << "\n";
      // The slot itself, so that reading the set gives every profile its
      // slot back.
      f << "    INDEX = " << i << "\n";
    }
    f << "    VALUES  = ( ";
    for (int h = 0; h < kHoras; ++h) {
      if (h > 0) f << ", ";
      f << plataforma::formatoC(formato, static_cast<double>(valoresSlot[i][h] * escala));
      if (murvane && (h == 5 || h == 11 || h == 17)) f << "\n";
    }
    f << ")\n    ..\n";
  }

  // Week schedules.
  for (std::size_t k = 0; k < distintas.size(); ++k) {
    f << "  \"" << prefijo << "_HS" << k << "\" = WEEK-SCHEDULE-PD\n";
    f << "    TYPE  = " << palabraTipo << "\n";
    f << "    DAY-SCHEDULES = ( ";
    for (int d = 0; d < 7; ++d) {
      if (d > 0) f << ",\n" << std::string(22, ' ');
      f << "\"" << nombreDiaGenerado(posicion, distintas[k][d]) << "\"";
    }
    f << ")\n    ..\n";
  }

  // The annual schedule.
  f << "\"" << nombre << "\" = SCHEDULE-PD\n";
  f << "    TYPE  = " << palabraTipo << "\n";
  if (!murvane) f << "    GROUP = " << palabraGrupo << "\n";
  f << "    MONTH = ( ";
  for (std::size_t p = 0; p < mesesFin.size(); ++p) f << (p ? ", " : "") << mesesFin[p];
  f << ")\n    DAY   = ( ";
  for (std::size_t p = 0; p < diasFin.size(); ++p) f << (p ? ", " : "") << diasFin[p];
  f << ")\n    WEEK-SCHEDULES = ( ";
  for (std::size_t p = 0; p < semanaPeriodo.size(); ++p) {
    if (p > 0) f << ",\n" << std::string(23, ' ');
    f << "\"" << prefijo << "_HS" << semanaPeriodo[p] << "\"";
  }
  f << ")\n    ..\n";
}
