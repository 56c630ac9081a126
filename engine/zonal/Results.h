#pragma once
// The zonal model's trace of a zone: the history of its temperature,
// pressure and pollutant iterations, the mesh with a card per cell, the
// cells' results and a compact file for plotting the first layer, and the
// reports other parts of the model compose ("Jet.dat", "M_r.dat",
// "Pol_Matrix.dat", "Correspondencia.dat").  All go to the zone's own
// folder of the temporary folder, rewritten at every step; with no folder
// (the trace off) nothing is written.
#include <cstdio>
#include <string>
#include <vector>

namespace motor {

class Cell;

class Results {
 public:
  // The zone's trace folder (made when missing); empty: no trace.
  void ponCarpeta(const std::string& carpeta);
  // The zone's number, which names its per-step files ("%03d_Mesh.dat",
  // "%03d_Res.dat", "%03d_Results.dat"), rewritten at every step.
  void ponZona(int numero) { zona = numero; }
  bool activa() const { return !carpeta_.empty(); }
  void ponCeldas(const std::vector<Cell*>& c);
  // The jet flag, the pollutants and the partitions (jet and cross, X, Y).
  void ponMalla(bool chorro, int P, int J, int C, int X, int Y, float largoX, float alto);

  // The model's banner as a box of text, and the clock line of a step.
  static std::string portada();
  static std::string lineaReloj(int hora, int minuto);

  void escribirCabeceraTemperaturas() const;
  void escribirCabeceraPresiones() const;
  void escribirTemperaturas(int iteracion) const;
  void escribirPresiones(int iteracion) const;
  void escribirCabeceraContaminantes() const;
  void escribirContaminante(int p) const;
  void escribirMalla(int hora, int minuto) const;
  void escribirResultadosCeldas(int hora, int minuto) const;
  void escribirResultados() const;
  // A whole file of the trace folder.
  void escribir(const std::string& nombre, const std::string& texto) const;
  // Closes the iteration histories of the step (kept open while it runs).
  void cerrarHistorias();
  ~Results() { cerrarHistorias(); }

 private:
  std::string nombrePaso(const char* tipo) const;
  void anadir(const std::string& nombre, const std::string& texto) const;
  // The open history files: "Temps.dat", "Linear_Press.dat", "Pollutants.dat".
  struct Historia {
    std::string ruta;
    std::FILE* f = nullptr;
  };
  Historia* historia(const std::string& nombre) const;
  void abrir(const std::string& nombre, const std::string& texto) const;
  mutable Historia historias[3];
  std::string cabecera(const char* titulo, const char* subrayado, const char* nota, const char* celda) const;

  std::string carpeta_;
  std::vector<Cell*> celdas;
  int zona = 0, n = 0, P = 0, J = 0, C = 0, X = 0, Y = 0;
  bool chorro = false;
  float largoX = 0, alto = 0;
};

} // namespace motor
