#pragma once
// Floor and space nodes of the compliance results, Spanish and Chilean: the
// space results keep the demand breakdown of their space (by concept and by
// envelope component) of the project run, and in Chile also the concept rows
// of the reference run (case M) and of case P; the Chilean floor results
// weigh their spaces' demands by area.
#include <array>
#include <string>
#include <vector>

#include "core/Contenedor.h"
#include "results/FilaDesglose.h"

class LectorResultados;

class ResPlantaVatro : public Contenedor {
 public:
  static constexpr int kCodigo = 56;
  explicit ResPlantaVatro(const std::string& nombre) : Contenedor(nombre) { tipo = 1; }
  void mostrar() override {}
  void leerFormulario() override {}
};

class ResEspacioVatro : public Contenedor {
 public:
  static constexpr int kCodigo = 57;
  explicit ResEspacioVatro(const std::string& nombre) : Contenedor(nombre) { tipo = 2; }

  // The space's block of the project run (from the line after its "Zona"
  // line); false when it is not whole.
  bool leerProyecto(LectorResultados& lector);
  // The same space of the reference run: only its component count is kept.
  void ponerReferencia(const ResEspacioVatro& referencia);
  void reservarComponentes(int n);
  int numComponentes() const { return static_cast<int>(componentes.size()); }

  // "Nombre"; "Componentes" (int).
  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  void dameAtributoEntero(const std::string& nombre, int& valor) override;

  std::array<FilaDesglose, 9> conceptos;
  std::vector<FilaDesglose> componentes;
  int numComponentesOmitidos = 0;
};

class ResEspacioChileVatro : public Contenedor {
 public:
  static constexpr int kCodigo = 60;
  explicit ResEspacioChileVatro(const std::string& nombre) : Contenedor(nombre) { tipo = 2; }

  // The block of the project run (case O), its area included.
  bool leerProyecto(LectorResultados& lector);
  // The concept rows of the same space in the reference run (case M).
  void ponerCasoM(const ResEspacioChileVatro& referencia);
  void reservarComponentes(int n);
  int numComponentes() const { return static_cast<int>(componentes.size()); }

  // "Calefacción O", "Refrigeración O" (and P, M): the net heating and
  // cooling of the TOTAL concept row of the case; "Area".  Any other name
  // gives 0.
  void dameAtributoReal(const std::string& nombre, float& valor) override;
  // "Componentes".
  void dameAtributoEntero(const std::string& nombre, int& valor) override;

  float area = 0.0f;
  std::array<FilaDesglose, 9> conceptosO;
  std::vector<FilaDesglose> componentes;
  int numComponentesOmitidos = 0;
  std::array<FilaDesglose, 9> conceptosP;
  std::array<FilaDesglose, 9> conceptosM;
};

class ResPlantaChileVatro : public Contenedor {
 public:
  static constexpr int kCodigo = 59;
  explicit ResPlantaChileVatro(const std::string& nombre) : Contenedor(nombre) { tipo = 1; }

  // The floor's figures of one case: its spaces' demands weighted by their
  // areas.  calcularCasoO also sums the area, which P and M divide by; each
  // starts again from zero, so calling them again gives the same figures.
  void calcularCasoO();
  void calcularCasoP();
  void calcularCasoM();

  // "Nombre"; "Calefacción O" ... "Refrigeración M" as "0.00" texts.
  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;

  float area = 0.0f;
  float calefaccionO = 0.0f, calefaccionP = 0.0f, calefaccionM = 0.0f;
  float refrigeracionO = 0.0f, refrigeracionP = 0.0f, refrigeracionM = 0.0f;

 private:
  void calcularCaso(const char* calefaccion, const char* refrigeracion, float& cal, float& ref, bool sumarArea);
};
