#pragma once
// The projects being averaged: for each one its name, folder and result
// files (derived from the project file's path), the annual demands and the
// floor area read from its results, and its multiplier (how many times the
// building counts); and the four averaged figures of the last calculation
// with the verdict they give.
//
// The result files are the object building's ("<name>O.res") and the
// reference building's ("<name>R.res") in the results folder of the
// installation, each checked against its ".cl" side file.
#include <array>
#include <string>
#include <vector>

class Proyectos {
 public:
  // What loading a project found, checked in this order.
  enum Carga {
    kCorrecto = 0,
    kSinProyecto = 2,         // the project file does not exist
    kSinObjeto = 3,           // no object results
    kObjetoNoValido = 4,      // object results fail their code
    kSinReferencia = 5,       // no reference results
    kReferenciaNoValida = 6,  // reference results fail their code
  };

  // Appends one entry: name, folder, object and reference results, the four
  // demands, the area and the multiplier (stored as the decimal text of its
  // whole value, "1" when it is not a whole number).
  void anadirProyecto(const std::array<std::string, 10>& textos);
  // Fills the entry's name, folder and result paths from the project path
  // (either separator) and checks its files.
  int cargarProyecto(int indice, const std::string& ruta);
  // Reads the object (false) or reference (true) results of the entry: the
  // annual heating and cooling demands and the area of the TOTAL line (the
  // reference's area replaces the object's).  False when the file cannot be
  // read, lacks one of those numbers or holds one no building has (an area
  // of 0 or less, a demand beyond 1e5 kWh/m²); the entry is then left as it
  // was.
  bool leerResultados(int indice, bool referencia);
  // The message of the last read that gave false: "Error en la lectura de
  // los resultados", the file and the line that does not hold what it must
  // (quoted), or the line the file lacks.
  std::string mensajeLectura(int indice, bool referencia) const;

  int dameNumeroProyectos() const { return static_cast<int>(listas_[0].size()); }
  const std::string& dameNombre(int i) const { return listas_[0][i]; }
  const std::string& dameCarpeta(int i) const { return listas_[1][i]; }
  const std::string& dameResultadosObjeto(int i) const { return listas_[2][i]; }
  const std::string& dameResultadosReferencia(int i) const { return listas_[3][i]; }
  const std::string& dameCalefaccionObjeto(int i) const { return listas_[4][i]; }
  const std::string& dameRefrigeracionObjeto(int i) const { return listas_[5][i]; }
  const std::string& dameCalefaccionReferencia(int i) const { return listas_[6][i]; }
  const std::string& dameRefrigeracionReferencia(int i) const { return listas_[7][i]; }
  const std::string& dameArea(int i) const { return listas_[8][i]; }
  int dameMultiplicador(int i) const;

  void ponPorcentajeCalefaccion(float v) { porcentajeCalefaccion_ = v; }
  void ponPorcentajeRefrigeracion(float v) { porcentajeRefrigeracion_ = v; }
  void ponProporcionCalefaccion(float v) { proporcionCalefaccion_ = v; }
  void ponProporcionRefrigeracion(float v) { proporcionRefrigeracion_ = v; }
  float damePorcentajeCalefaccion() const { return porcentajeCalefaccion_; }
  float damePorcentajeRefrigeracion() const { return porcentajeRefrigeracion_; }
  float dameProporcionCalefaccion() const { return proporcionCalefaccion_; }
  float dameProporcionRefrigeracion() const { return proporcionRefrigeracion_; }

  // The verdict of the two percentages of the reference's demand.
  bool cumple() const;

  // A multiplier's whole value; 1 when the text is not a whole number.
  static int valorEntero(const std::string& texto);

  // The message of a load code for the entry; empty for kCorrecto.
  std::string mensajeCarga(int indice, int codigo) const;

 private:
  std::array<std::vector<std::string>, 10> listas_;
  std::string faltaLectura_;  // what the last read that failed found
  float porcentajeCalefaccion_ = 0, porcentajeRefrigeracion_ = 0;
  float proporcionCalefaccion_ = 0, proporcionRefrigeracion_ = 0;
};

// The verdict on heating percentage a and cooling percentage b: false when
// both are 0; when one is at most a tenth of the other (0 always is) only
// the larger must stay below 100, otherwise both must.
bool cumplePromedio(float a, float b);
