#pragma once
// The building demand and the table of spaces of one calculation case, as
// the compliance results compare them: the project building against its
// reference building.
#include <array>
#include <string>
#include <vector>

struct SeccionEdificio;

// The building demand of one run (kWh/m2; heating negative or zero).
struct DemandaCaso {
  float calTotal = 0.0f;
  float refTotal = 0.0f;
  std::array<float, 12> calMensual{};
  std::array<float, 12> refMensual{};
  // Sums of the twelve monthly values.
  float calSuma = 0.0f;
  float refSuma = 0.0f;

  void tomar(const SeccionEdificio& s);
  void sumar();
};

// The table of spaces of one run: numZonas space rows in file order, then the
// TOTAL row (whose multiplicador is not set).
struct TablaZonas {
  int numZonas = 0;
  std::vector<std::string> nombres;
  std::vector<float> area;
  std::vector<int> multiplicador;
  std::vector<float> calefaccion;
  std::vector<float> refrigeracion;
  // Largest absolute heating and cooling over every row, TOTAL included.
  float maxCalefaccion = 0.0f;
  float maxRefrigeracion = 0.0f;

  // The rows of a building section; the maxima only when asked.
  void tomar(const SeccionEdificio& s, bool maximos);
  // Same spaces, by name, in the same order.
  bool mismosEspacios(const TablaZonas& otra) const;
  // The TOTAL row's area; 0 for an empty table.
  float areaTotal() const { return area.empty() ? 0.0f : area.back(); }
};

// Number texts of the compliance tables and grids: fixed decimals with the
// user's decimal separator.
std::string textoDecimales(double valor, int decimales);

// Twelve monthly values and their sum, appended as texts.
void columnaMensual(std::vector<std::string>& lista, const std::array<float, 12>& valores, int decimales);

// The Spanish month names and "Total", the first column of the monthly tables.
const std::array<const char*, 13>& nombresMesesTotal();
