#pragma once
// A group of space results read as one space: their summed demand and, for
// a group of the kind "Máximo de la suma", the peaks of their summed hourly
// loads.  Also the building's aggregate of all its spaces (no name).
//
// The group is the project's record of it (project/GruposEspacios.h: its
// name, kind and members' names as the project file holds them, each with
// the name of its floor, names being unique only within their floor) with
// its results: it relinks the names to the space results after every
// calculation.
#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "project/GruposEspacios.h"
#include "results/ResEspacio.h"

class ResEdificio;

// One peak of a group.
struct PuntaGrupo {
  float hora = 0.0f;  // 0-23
  float mes = 0.0f;   // 1-12
  int diaMes = 0;     // design day within its month, 0-6
  // Record number (of a space's block) of each month's peak day.
  std::array<int, 12> diasMes{};
  int diaAnual = 0;
  // Month of the year's peak, 0-11; -1 when there is none.
  int indiceMes = -1;
  DesglosePunta desglose;
};

class UnionResEspacio : public GrupoEspacios {
 public:
  UnionResEspacio() = default;
  // The group of the record (its results still to be linked).
  explicit UnionResEspacio(const GrupoEspacios& registro) : GrupoEspacios(registro) {}

  void calcularArea();
  // The peaks of the members' summed day records in their TV / TC files;
  // a member without its file or a record that can't be read leaves every
  // peak of that file without a month (`indiceMes` -1).  The common chart
  // ranges are left as they are.
  void calcularPuntasTV();
  void calcularPuntasTC();
  // Rebuilds the members from the names: a name with its floor takes that
  // floor's space of the name; a name without a floor (older files) the
  // first space of the name, floor after floor.  A name that matches nothing
  // is dropped with its floor.
  void enlazarMiembros(ResEdificio& edificio);
  // Sets the members (the dialog's choice) and their names.
  void ponerMiembros(const std::vector<ResEspacio*>& espacios, const std::vector<std::string>& plantas);

  // Shows the group on the space results form (the form then shows a
  // group, not a space) and brings the form up; `mostrarEnFormulario` only
  // fills it (the report's pictures).  Without installed forms, nothing.
  void mostrar();
  void mostrarEnFormulario();
  // The peak pages of the form for the cooling month mesRef and the heating
  // month mesCal (0-11) of the TV or the TC file, under the criteria the
  // form selects (cargasDias).
  void mostrarCargasTV(int mesRef, int mesCal);
  void mostrarCargasTC(int mesRef, int mesCal);
  // The summed days those displays show: "Suma de los máximos" adds each
  // member's own peak day of the month under its criterion and sets the
  // group's peak tables of the run to the sums of the members'; "Máximo de
  // la suma" adds the members' records of the group's peak day of the month
  // (peak data only when the group has a heating peak).  A month outside
  // 0-11 adds no day (empty curves); the room temperature is not summed
  // (zeros); no outdoor temperatures.
  CargasDias cargasDias(bool constante, int mesRef, int mesCal, CriterioPunta criterioRef, CriterioPunta criterioCal);

  // The members' values weighted by their areas, per m2 of the group (all 0
  // when the group has no area); the concept labels are the first
  // member's.  The components are every member's rows, in member order.
  std::array<FilaDesglose, ResEspacio::kConceptos> conceptosCombinados() const;
  std::vector<FilaDesglose> componentesCombinados() const;
  std::array<float, 12> mensualCombinado(bool calefaccion) const;

  // The eight peaks as a space's (month, hour, day, breakdown).
  void puntasEspacio(PuntaEspacio (&destino)[2][4]) const;

  // The peak of a criterion and case (cases as the spaces': cooling TV,
  // heating TV, cooling TC, heating TC).
  PuntaGrupo& punta(CriterioPunta criterio, CasoPunta caso) {
    return puntas[static_cast<int>(criterio)][static_cast<int>(caso)];
  }
  const PuntaGrupo& punta(CriterioPunta criterio, CasoPunta caso) const {
    return puntas[static_cast<int>(criterio)][static_cast<int>(caso)];
  }

  std::vector<ResEspacio*> miembros;  // not owned
  float area = 0.0f;
  int numeroComponentes = 0;
  float diasPorEspacio = ResEspacio::kDiasPorEspacio;
  FicheroCargas* ficheroTVActual = nullptr;
  FicheroCargas* ficheroTCActual = nullptr;
  // [criterion][case].
  PuntaGrupo puntas[2][4];

 private:
  void calcularPuntas(bool constante);
};
