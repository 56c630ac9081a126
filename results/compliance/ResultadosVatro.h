#pragma once
// The compliance results: the project building against its reference
// building.  The project run's demand summary ("<project>O.res") builds a
// tree of building, floor and space results; the reference run's
// ("<project>R.res") is read into the same objects, which then hold both
// runs side by side.  The language decides the classes: Chilean Spanish the
// Chilean ones, every other language the Spanish ones.
//
// Both summaries are checked whole: a file that is missing or not as the
// engine writes it, or a reference whose floors and spaces are not the
// project's (by name, in order), gives message 7 and makes the reading
// false; no verdict passes then.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "results/compliance/ResEdificioVatro.h"

class ResEdificioChileVatro;

class ResultadosVatro {
 public:
  // Registers the compliance kinds with the object factory (floors 56 and
  // 59, spaces 57 and 60).  The programs call it at start.
  static void registrar();

  ResultadosVatro();
  ~ResultadosVatro();
  ResultadosVatro(const ResultadosVatro&) = delete;
  ResultadosVatro& operator=(const ResultadosVatro&) = delete;

  // The project run, then the reference run; true only when both are read.
  // False at once, with nothing changed, for an empty project name.
  bool leer(const std::string& proyectoO, const std::string& referenciaR, const std::string& proyecto);
  bool leerProyecto(const std::string& fichero, const std::string& proyecto);
  bool leerReferencia(const std::string& fichero, const std::string& proyecto);
  bool leerReferenciaChile(const std::string& fichero, const std::string& proyecto);

  bool dameValorEspacio(const std::string& espacio, float& calefaccion, float& refrigeracion) const;
  void dameTablaEspacios(ListasTabla& listas) const;
  // The verdict and the summary figures of the country.
  bool cumple(std::vector<std::string>& lista);
  // The Spanish building's figures ("nZonas", "CalTotal", ...).
  void dameAtributoReal(const std::string& nombre, float& valor) const;

  // How many readings have changed the results so far: a view filled from
  // them is filled again only when this moved on.
  unsigned lecturas() const { return lecturas_; }

  ResEdificioVatro* dameEdificio() const { return edificio.get(); }
  ResEdificioChileVatro* dameEdificioChile() const { return edificioChile.get(); }

 private:
  bool esChile() const { return chile_; }
  std::unique_ptr<ResEdificioChileVatro> edificioChile;
  std::unique_ptr<ResEdificioVatro> edificio;
  bool chile_ = false;
  unsigned lecturas_ = 0;
};
