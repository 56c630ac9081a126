#pragma once
// The linear thermal bridges of the project: for each of nine kinds of
// junction of the envelope it names a library thermal bridge and gives the
// junction's linear transmittance psi (W/(m·K)) and temperature factor fRsi.
// One object ("Puentes") lives for the whole run, outside the building tree.
//
// The default bridge of each kind comes from "Defectos.inp" in the library
// folder (its BRIDGE-NAME rows); psi and fRsi come from the standard bridge
// list by the thermal-bridge presenter, which also sets the modified marks.
// Every project file and engine input carries the nine THERMAL-BRIDGE
// records, whose TTL and FRSI the engine reads as overrides of its default
// junctions of the same names.
//
// Attribute names: the kind's prefix, a blank and "puente", "trans",
// "longitud" or "efe" ("For puente", "CHue trans"); marks by their mark
// word ("Forjado", "EsqSal", ...).
#include "core/Campos.h"
#include "core/ObjetoBase.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class PuentesTermicos : public ObjetoBase {
 public:
  static constexpr int kTipos = 9;

  // One junction kind.
  struct Encuentro {
    std::string puente;
    std::int32_t colorPuente = ESTADO_DEFECTO;
    float longitud = -1;
    float trans = 0;
    std::int32_t colorTrans = ESTADO_DEFECTO;
    float efe = 0;
    std::int32_t colorEfe = ESTADO_DEFECTO;
    bool modificado = false;
    std::string puenteDefecto;
    float transDefecto = 0;
    float efeDefecto = 0;
  };

  // The fixed description of a kind.
  struct Tipo {
    const char* prefijo;
    const char* marca;
    const char* registro;  // name of its THERMAL-BRIDGE record
    const char* leyenda;   // caption of the report's list
  };
  static const std::array<Tipo, kTipos>& tipos();

  // The nine kinds with their initial values, then cargarDefectos.
  explicit PuentesTermicos(const std::string& nombre);

  // The default bridge names from "Defectos.inp" (catalogue message 0 when
  // the file cannot be opened; the values stay).
  void cargarDefectos();
  // Every THERMAL-BRIDGE record of the text sets its kind's values.
  void leerBDL(LeerBDL* lector) override;
  // The nine THERMAL-BRIDGE records.
  void escribirBDL(std::ostream& fichero) override;

  // By name from the table kCampos, four attributes a kind ("<prefijo>
  // puente", "trans", "efe", "longitud") and its mark: a value in its
  // default state answers the default (and takes it) as a text; psi,
  // length and fRsi as reals; bridge name (empty: the default is in
  // force), psi (-2..2) and fRsi (0..1) set as typed, a length not; as
  // reals, the library value of psi or fRsi (current value and default);
  // the mark, set as a logical value, marks the kind modified (the value is
  // not consulted).
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  void ponModificados(bool valor);
  // Appends the caption of every marked kind.
  void rellenarFilaResumen(std::vector<std::string>& fila) override;

  const Encuentro& dameEncuentro(int tipo) const { return encuentros_[tipo]; }

 private:
  static const campos::Tabla kCampos;
  template <int I>
  static void camposEncuentro(std::vector<campos::Campo>& campos);
  static int tipoDeRegistro(const std::string& registro);

  std::array<Encuentro, kTipos> encuentros_{};
};
