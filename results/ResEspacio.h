#pragma once
// The results of one space after a calculation: its monthly heating and
// cooling demand and its demand breakdown by concept and by envelope
// component, read from the demand summary; its peak-load days, and access to
// the design-day records of the load files of its peak-load run.
//
// Demands are kWh/m2 as the engine writes them: heating negative or zero,
// cooling positive or zero; months from January.
#include <array>
#include <string>
#include <vector>

#include "core/Contenedor.h"
#include "results/FilaDesglose.h"
#include "results/RegistroDia.h"

class LectorResultados;

// First index of the peak tables: the load in the room, or at the coil
// (room plus ventilation).
enum class CriterioPunta { local = 0, bateria = 1 };
// Second index: cooling and heating at variable set-point temperature (TV),
// then at constant set-point temperature (TC).
enum class CasoPunta { refrigeracionTV = 0, calefaccionTV = 1, refrigeracionTC = 2, calefaccionTC = 3 };

// The breakdown of a load at its peak hour (W): rows by part, columns
// sensible, latent and total.
struct DesglosePunta {
  enum Fila {
    local = 0, ventilacion, bateria, muros, cubiertas, suelos, conduccionVentanas, radiacionVentanas,
    cargasInternas, ventilacionDesglose
  };
  std::array<std::array<float, 3>, 10> valores{};
};

// The annual peak of one criterion and case.
struct PuntaEspacio {
  float mes = 0.0f;   // 1-12
  float hora = 0.0f;  // 0-23
  int dia = 0;        // design day of its month, 0-6
  DesglosePunta desglose;
};

// What the peak pages of a run show of a space or a group: the cooling and
// the heating day records of the months asked for, the outdoor temperatures
// of the annual peak days (empty: none), and whether there are peak data.
// Records not read hold zeros.
struct CargasDias {
  RegistroDia refrigeracion;
  RegistroDia calefaccion;
  std::vector<float> exteriorInvierno;
  std::vector<float> exteriorVerano;
  bool conPuntas = false;
};

class ResEspacio : public Contenedor {
 public:
  static constexpr int kTipo = 2;
  static constexpr int kConceptos = 9;
  static constexpr int kDiasPorEspacio = 168;

  explicit ResEspacio(const std::string& nombre);

  // Fills the space results form (when the forms are installed).
  void mostrar() override;

  // The space's block of the demand summary, from the line after the
  // space's name (its area, the concepts, the components, the closing empty
  // line).  False when the block is not whole; nothing is kept then.
  bool leerDesglose(LectorResultados& lector);
  // n component rows, empty names and zero values.
  void reservarComponentes(int n);
  int numComponentes() const { return static_cast<int>(componentes.size()); }

  // One line of twelve monthly values; each widens the common chart range
  // ("EspMInv" heating, "EspMVer" cooling).  False when the line is not
  // twelve numbers.
  bool leerCalefaccionMensual(LectorResultados& lector);
  bool leerRefrigeracionMensual(LectorResultados& lector);

  // The design-day record of the peak of month `mes` (0-11; 12 for the
  // annual peak) of each case, under the criterion given.  A record not read
  // (no load file, a file shorter than the record, a month or a day outside
  // the tables) has `leido` false and all values 0.
  RegistroDia leerDiaTVRefrigeracion(int mes, CriterioPunta criterio) const;
  RegistroDia leerDiaTVCalefaccion(int mes, CriterioPunta criterio) const;
  RegistroDia leerDiaTCRefrigeracion(int mes, CriterioPunta criterio) const;
  RegistroDia leerDiaTCCalefaccion(int mes, CriterioPunta criterio) const;

  // The peak days of the space in the TV file (cases 0 and 1) and in the TC
  // file (cases 2 and 3): for each month and for the year, the design day
  // with the largest heating load (the lowest value) and the largest cooling
  // load under both criteria, and the breakdown at the annual peak hour;
  // the hourly values widen "EspHInv" and "EspHVer".  Of equal values the
  // first in reading order wins.  A file missing or too short for the
  // space's block changes nothing but `mesPunta` of its cases (-1) and
  // leaves `puntasTV` / `puntasTC` false: the space shows no peak data.
  void calcularPuntasTV();
  void calcularPuntasTC();
  // Fill the peak pages of the space results form with the cooling day of
  // month mesRef and the heating day of month mesCal (0-11) of the TV or
  // the TC file, under the criteria the form selects (cargasDias).  The TV
  // display also sets the hourly charts' scales.
  void mostrarCargasTV(int mesRef, int mesCal);
  void mostrarCargasTC(int mesRef, int mesCal);
  // The peak days of the TV or the TC run that those displays show: the
  // cooling day of month mesRef and the heating day of month mesCal under
  // their criteria, with the outdoor temperatures of the annual peak days
  // under the room criterion ("Tempera.e" of the temporary folder).  Nothing
  // but `conPuntas` false for a space without the peak data of its run.
  CargasDias cargasDias(bool constante, int mesRef, int mesCal, CriterioPunta criterioRef,
                        CriterioPunta criterioCal) const;
  // The outdoor temperatures of a design day (record 0-167 of "Tempera.e");
  // empty when the file or the record is missing.
  static std::vector<float> temperaturasExteriores(int dia);

  // The values of the peak tables at hour h of a record (W).
  static float valorCalefaccion(const RegistroDia& r, int h, CriterioPunta criterio);
  static float valorRefrigeracion(const RegistroDia& r, int h, CriterioPunta criterio);
  static DesglosePunta desglose(const RegistroDia& r, int h);

  // Ordinal of the space in the demand summary, from 0: also the number of
  // its block in each load file.
  int indiceEspacio = 0;
  int diasPorEspacio = kDiasPorEspacio;
  // Floor area of one space, m2.
  float area = 0.0f;
  // Load files of the space's peak-load run; opened, shared and closed by
  // the results root, never by the space.
  FicheroCargas* ficheroTV = nullptr;
  FicheroCargas* ficheroTC = nullptr;

  std::array<float, 12> calefaccionMensual{};
  std::array<float, 12> refrigeracionMensual{};
  // Eight concept rows and, last, the total.
  std::array<FilaDesglose, kConceptos> conceptos;
  std::vector<FilaDesglose> componentes;

  // [criterion][case][month 0-11, 12 the year]: the record number of the
  // peak day within the space's block (heating days 0-83, cooling 84-167).
  int diasPunta[2][4][13] = {};
  // Month 0-11 of the annual peak of each criterion and case.
  int mesPunta[2][4] = {};
  PuntaEspacio puntas[2][4];
  // Leading series of a day record that widen the hourly chart range.
  int numSeriesRango = 18;
  // True once the scan of the file found the space's whole block.
  bool puntasTV = false;
  bool puntasTC = false;

 private:
  RegistroDia leerDia(CasoPunta caso, int mes, CriterioPunta criterio) const;
  bool calcularPuntas(FicheroCargas* fichero, CasoPunta refrigeracion, CasoPunta calefaccion);
  bool leerMensual(LectorResultados& lector, std::array<float, 12>& valores, const char* clave);
};
