#pragma once
// The zonal model's heat balance of a step: one linear system in the cell
// temperatures (K) with convection to the wall surfaces, conduction between
// neighbouring cells, the enthalpy the flows between cells carry (upwind,
// referred to 273.15 K) and the jet's; and the room's mean temperature.
#include <vector>

namespace motor {

class Cell;
class Domain;
class Properties;

class Energy {
 public:
  void ponPropiedades(const Properties* p) { propiedades = p; }
  void ponDominio(const Domain* d) { dominio = d; }
  // The room's size, from the domain.
  void leerDimensiones();
  // The cells of the step, numbered from 1 (slot 0 empty).
  void ponCeldas(const std::vector<Cell*>& c);
  void reservar();

  void ponTemperaturaInicial(float T);
  // Boundary faces take the temperature of the element they look at, inner
  // faces their neighbour's; faces without a neighbour keep theirs.
  void ponTemperaturasCaras();
  void ponDensidadesCaras();
  // Every cell's surface coefficients on its boundary faces.
  void actualizarCeldas();
  // Without the flows: convection and conduction only.
  void ensamblarConduccion();
  void ensamblar();
  const std::vector<std::vector<float>>& dameMatrizA() const { return A; }
  const std::vector<float>& dameVectorB() const { return b; }
  void ponTemperaturas(const std::vector<float>& x);
  void actualizarDensidades();
  std::vector<float> dameTemperaturas() const;
  // The jet cells blended with their jet's temperature, then the
  // volume-weighted mean of the cells, K.
  float dameTemperaturaMedia();
  // The room's heat balance of the present state (W, enthalpies referred to
  // 273.15 K): heat from the walls into the air, what the jet brings (its
  // delivery into the receiving cell less what it entrains), and what
  // leaves by the outlet.
  struct Balance {
    double paredes = 0.0, chorro = 0.0, salida = 0.0;
  };
  Balance balance() const;
  // The room as one well-mixed node with the same walls and coefficients,
  // fed with m0 kg/s at T0 (K): sum(h A Tw) + m0 cp T0 over sum(h A) + m0 cp.
  double temperaturaMezcla(double m0, double T0) const;
  void liberar();

 private:
  const Properties* propiedades = nullptr;
  const Domain* dominio = nullptr;
  std::vector<Cell*> celdas;
  int n = 0;
  float largoX = 0, anchoY = 0, alto = 0;
  std::vector<std::vector<float>> A;
  std::vector<float> b;
};

} // namespace motor
