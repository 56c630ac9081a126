#pragma once
// A frame of the construction library: the frame of a window, with its
// width, its thermal conductance and the solar absorptance of its surface.
// A frame holds its long name in a field of its own ("Nombre completo").
#include "core/Campos.h"
#include "core/ObjetoBase.h"

#include <cstdint>
#include <string>
#include <vector>

class Marco : public ObjetoBase {
 public:
  static constexpr std::uint8_t TIPO = 11;

  explicit Marco(const std::string& nombre);
  ~Marco() override;

  // Gives the object factory the constructor of code 11.
  static void registrar();

  float dameAncho() const { return anchoMarco; }
  float dameConductancia() const { return conductanciaMarco; }
  float dameAbsortividad() const { return absortividadMarco; }

  // By name from the table kCampos: "Nombre", "frameWidth",
  // "frameConduct", "frameAbs" ("0.00", also set as reals, unchecked),
  // "Grupo", "Nombre completo", "Murvane", "Libreria" (set: "YES" marks a
  // library item), "Utilizado".
  const campos::Tabla* dameCampos() const override { return &kCampos; }

  // NAME-FRAME record.
  void leerBDL(LeerBDL* lector) override;
  // Library and project form (nothing for a library item).
  void escribirBDL(std::ostream& fichero) override;
  void escribirBDLProyecto(std::ostream& fichero) override;
  // Engine form, only when marked used: the width and conductance lines
  // that the window's own record carries.
  void escribirCalculo(std::ostream& fichero) override;
  // The same with the width of one window's frame band in place of the
  // frame's own.
  void escribirCalculo(std::ostream& fichero, float ancho);
  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;

  void copiarAtributosDe(ObjetoBase* origen) override;
  // Row of the report's frame table, only when marked used.
  void rellenarFilaResumen(std::vector<std::string>& fila) override;

 private:
  static const campos::Tabla kCampos;
  std::int32_t colorNombre = ESTADO_DEFECTO;
  std::int32_t colorAnchoMarco = ESTADO_DEFECTO;
  std::int32_t colorConductanciaMarco = ESTADO_DEFECTO;
  std::int32_t colorAbsortividadMarco = ESTADO_DEFECTO;
  float anchoMarco = 0.1f;
  float conductanciaMarco = 5.6f;
  float absortividadMarco = 0.9f;
  std::string nombreLargo;
};
