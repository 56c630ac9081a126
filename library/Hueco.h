#pragma once
// A window type of the construction library: the glazing and the frame a
// window is made of (named by group and name), the share of the opening
// taken by the frame, the air permeability and whether it is a door.
//
// Its thermal transmittance and solar factor, printed as the window type's
// justification in the project report, come from the glazing and the frame
// it names in the lists of its own kind:
//   U = (1 - FM) Ug + FM Uf,   F = (1 - FM) g + FM 0.04 Uf alpha,
// FM being the frame fraction.  The window type's own glass and frame values
// are read from GAP records and editable but do not enter.
//
// A window type is linked (not owning) to the glazing and frame lists from
// which its reading copies a component that the lists of its kind lack.
#include "core/Campos.h"
#include "core/ObjetoBase.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class Acristalamiento;
class bdAcristalamientos;
class bdMarcos;
class Contenedor;
class Marco;
namespace plataforma {
class InformePDF;
}

class Hueco : public ObjetoBase {
 public:
  static constexpr std::uint8_t TIPO = 16;
  static constexpr const char* kNinguno = "Ninguno";
  // The glazing of a window type that brings its own glass values; its
  // engine glazing is "Otro_" followed by the window type's name.
  static constexpr const char* kOtro = "Otro";

  explicit Hueco(const std::string& nombre);
  ~Hueco() override;

  // Gives the object factory the constructor of code 16.
  static void registrar();

  // U (W/m2K) and solar factor of a window from its frame percentage and the
  // glazing (Ug, g) and frame (Uf, absorptance) values; formed in double
  // precision from the single-precision inputs and stored in single.
  struct Transmision {
    float u = 0.0f;
    float f = 0.0f;
  };
  static Transmision calcular(float porcentajeMarco, float ug, float g, float uf, float absortividad);

  // The justification of this window type, from the glazing and the frame
  // of the lists of its kind.  `faltas` holds one text per missing or
  // undefined component; a window type with faults is not justified.
  struct Justificacion {
    Transmision valores;
    std::vector<std::string> faltas;
    bool justificado() const { return faltas.empty(); }
  };
  Justificacion justificar();
  // The rows (label, value) of the justification, only when marked used:
  // eight rows, five in Chilean Spanish.  The faults of an unjustified
  // window type go to the validation log.
  std::vector<std::pair<std::string, std::string>> dameFilasJustificacion();
  // The justification rows in the report: a separation line before each
  // two-cell row (0.4 label in "Black-Izq", 0.6 value in "Normal"), then one
  // line down.
  void rellenarRejilla(plataforma::InformePDF& documento) override;

  const std::string& dameNombreAcristalamiento() const { return nombreAcristalamiento; }
  const std::string& dameNombreMarco() const { return nombreMarco; }
  float damePorcentajeMarco() const { return porcentajeMarco; }
  bool esPuertaHueco() const { return esPuerta; }
  Contenedor* dameAcristalamientos() const { return acristalamientos; }
  Contenedor* dameMarcos() const { return marcos; }

  // By name from the table kCampos: the names of the type, its glazing and
  // its frame with their groups, the glazing's solar factor and
  // conductance, the frame's absorptivity and conductance, the air
  // permeability and the frame share ("0.00"), "esPuerta"; "Utilizado" also
  // marks the glazing and the frame of the lists of its kind.
  const campos::Tabla* dameCampos() const override { return &kCampos; }

  // GAP record; the glazing and frame it names are added to the lists of
  // its kind when missing (copied from the component lists when they hold
  // them).
  void leerBDL(LeerBDL* lector) override;
  void leerBDLAbreviado(LeerBDL* lector) override;
  // Validity check into the validation log, then the GAP record.
  void escribirBDL(std::ostream& fichero) override;
  void escribirBDLProyecto(std::ostream& fichero) override;
  // The engine glazing of a used window type.
  void escribirCalculo(std::ostream& fichero) override;
  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;

  void copiarAtributosDe(ObjetoBase* origen) override;
  void rellenarFilaResumen(std::vector<std::string>& fila) override;
  void rellenarFilaMarco(std::vector<std::string>& textos) override;
  void rellenarFilaAcristalamiento(std::vector<std::string>& textos) override;
  void ponListasComponentes(Contenedor* marcos, Contenedor* acristalamientos) override;
  bool utilizaElemento(const std::string& nombre) override;

  // Database manager: the glazing the window type names (by its name, else
  // by its full name) in the glazing list of its own database may not
  // change (CHANGE = NO).
  bool acristalamientoNoEditable();
  // The glazing and frame lists of its own list's database (of its kind
  // for a list of no database); null outside a list.
  bdAcristalamientos* acristalamientosDeSuClase() const;
  bdMarcos* marcosDeSuClase() const;

 private:
  static const campos::Tabla kCampos;
  Acristalamiento* acristalamientoDeSuClase() const;
  Marco* marcoDeSuClase() const;
  // The faults of a used window type that the validity check reports.
  std::vector<std::string> faltasDeComponentes();

  Contenedor* acristalamientos = nullptr;
  Contenedor* marcos = nullptr;
  std::int32_t colorNombre = ESTADO_DEFECTO;
  std::string grupoAcristalamiento = kNinguno;
  std::int32_t colorGrupoAcristalamiento = ESTADO_DEFECTO;
  std::string nombreAcristalamiento = kNinguno;
  std::int32_t colorNombreAcristalamiento = ESTADO_DEFECTO;
  float factorSolar = 0.85f;
  std::int32_t colorFactorSolar = ESTADO_DEFECTO;
  float conductanciaAcristalamiento = 5.6f;
  std::int32_t colorConductanciaAcristalamiento = ESTADO_DEFECTO;
  std::string grupoMarco = kNinguno;
  std::int32_t colorGrupoMarco = ESTADO_DEFECTO;
  std::string nombreMarco = kNinguno;
  std::int32_t colorNombreMarco = ESTADO_DEFECTO;
  float conductanciaMarco = 0.6f;
  std::int32_t colorConductanciaMarco = ESTADO_DEFECTO;
  float absortividadMarco = 0.9f;
  std::int32_t colorAbsortividadMarco = ESTADO_DEFECTO;
  float porcentajeMarco = 10.0f;
  std::int32_t colorPorcentajeMarco = ESTADO_DEFECTO;
  float permeabilidad = 50.0f;
  std::int32_t colorPermeabilidad = ESTADO_DEFECTO;
  bool esPuerta = false;
};
