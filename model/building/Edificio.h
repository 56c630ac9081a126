#pragma once
// The building: root of the model tree (its children are the floors, which
// own the spaces, which own the walls, which own the windows) and holder of
// the project-wide site data: locality, climate zone, latitude and
// altitude, rotation and reference point, building type and the operating
// condition of its spaces, air changes, perimeter insulation of the ground
// slab, the peninsular flag and the switch that stops the calculation after
// the minimum requirements.  One building per program, made only by
// dameInstancia.
#include "core/Campos.h"
#include "core/Contenedor.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class CondicionOperacion;
class UsosPoligonos;

// A record writer refused to go on (the message has been shown); the file
// being written must not replace the one saved before.
class EscrituraInterrumpida : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Edificio : public Contenedor {
 public:
  static constexpr std::uint8_t TIPO = 0;

  // The building, created on the first call with that name; later calls
  // return it whatever name they pass.
  static Edificio* dameInstancia(const std::string& nombre = "Edificio");
  // Deletes the building; a later dameInstancia makes a fresh one.
  static void destruirInstancia();
  // The building if one exists (nothing is created).
  static Edificio* existente();

  ~Edificio() override;

  // --- Attributes ---------------------------------------------------------
  // By name from the table kCampos ("Building" as a real and "Clase
  // higrometría" as an integer are set unchecked).
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  void ponAtributoObjeto(const std::string& nombre, ObjetoBase* objeto) override;
  const std::string& dameLocalidad() const { return localidad_; }
  const std::string& dameZona() const { return zona_; }
  const std::string& dameTipoEdificio() const { return tipoEdificio_; }
  float dameLatitud() const { return latitud_; }
  float dameAltitud() const { return altitud_; }
  float dameXRef() const { return xRef_; }
  float dameYRef() const { return yRef_; }
  int dameClaseHigrometria() const { return claseHigrometria_; }
  // The operation type of the building's record (TYPE-OPER).
  void ponTipoOperacion(const std::string& tipo) { tipoOperacion_ = tipo; }

  // --- Over the floors ------------------------------------------------------
  float dameArea() override;
  float dameAreaMultiplicada() override;
  // Every floor's whole area times its "Multiplicador" (the certification's
  // floor area); unlike dameAreaMultiplicada it keeps uninhabited spaces and
  // leaves out the spaces' own repetitions.
  float dameSuperficieMultiplicada();
  // Per unit of floor area (0 for a building without area).
  void calcularIluminacion(float& valor, float& referencia) override;
  void calcularIluminacion2(float& valor, float& referencia) override;
  // The certification's lighting of the object and reference buildings per
  // m² of floor area: its CO2 emissions (kgCO2/m²) and its energy (kWh/m²).
  void dameEmisionesIluminacion(float& objeto, float& referencia) { calcularIluminacion(objeto, referencia); }
  void dameConsumoIluminacion(float& objeto, float& referencia) { calcularIluminacion2(objeto, referencia); }
  void buscarEspaciosPorAtributo(std::vector<std::string>& lista, const std::string& atributo,
                                 const std::string& valor) override;
  void asignarCondicionOperacion(const std::string& condicion) override;
  void marcarUtilizados() override;
  // The container's removal (not deleted); null is ignored.
  void quitarHijo(ObjetoBase* hijo) override;

  // --- Records --------------------------------------------------------------
  // The building record of a project file (from BUILD-PARAMETERS on).
  void leerBDL(LeerBDL* lector) override;
  // RUN-PERIOD-PD and BUILD-PARAMETERS of project files and the demand
  // inputs, then the defaults file, then the check.  Throws
  // EscrituraInterrumpida, after its message, when the defaults file is
  // missing or unreadable.
  void escribirBDL(std::ostream& fichero) override;
  // The peak-load form for a run of `horas` hours, then the check.
  void escribirBDLCalculo(std::ostream& fichero, int horas);
  // RUN-PERIOD-PD, SITE-PARAMETERS and BUILD-PARAMETERS of the sibling
  // export.
  void escribirBDLMurvane(std::ostream& fichero) override;
  // The one system record of the sibling export, then every floor's zone
  // records.  Throws EscrituraInterrumpida, after its message, when no
  // space is conditioned.
  void escribirZonasMurvane(std::ostream& fichero);
  // Appends the library file "fdefault"; false, after the message, when it
  // is missing or cannot be read.
  bool copiarFicheroDefecto(std::ostream& fichero);
  // Reports the building's state into the validation log.
  void comprobar();

  // --- Services -------------------------------------------------------------
  float dameGiro() const { return giro_; }
  bool esPeninsular() const;
  // The object of that name anywhere below the building; null without floors.
  ObjetoBase* buscarEspacio(const std::string& nombre);
  // How many floors, spaces and walls use the outline polygon (while the
  // geometry is being deleted, from the counts taken at its start).
  int contarUsosPoligono(const std::string& poligono);
  // Removes every floor, space, wall and window, from the 3D scene too, and
  // the outlines that only they used; the site data stay, the locality and
  // zone aside.
  void borrarGeometria();

  // The building's own condition (edition mode 1 only; null otherwise).
  CondicionOperacion* dameCondicion() const { return condicion_.get(); }

 private:
  static const campos::Tabla kCampos;
  explicit Edificio(const std::string& nombre);

  bool hayLocalidad() const { return !localidad_.empty() && localidad_ != "Ninguna"; }
  void escribirPeriodos(std::ostream& f) const;
  void escribirCierre(std::ostream& f, bool proyecto) const;
  void escribirCabecera(std::ostream& f) const;

  std::array<std::string, 12> meses_;
  std::string condicionOperacion_;
  std::int32_t estadoCondicionOperacion_ = ESTADO_DEFECTO;
  std::string tipoOperacion_ = "Ninguno";
  std::int32_t estadoTipoOperacion_ = ESTADO_DEFECTO;
  std::string tipoEdificio_ = "Unifamiliar";
  std::int32_t estadoNombre_ = ESTADO_DEFECTO;
  std::string localidad_ = "Ninguna";
  std::int32_t estadoLocalidad_ = ESTADO_DEFECTO;
  std::string zona_ = "-- Todas --";
  std::int32_t estadoZona_ = ESTADO_DEFECTO;
  float latitud_ = 0;
  std::int32_t estadoLatitud_ = ESTADO_DEFECTO;
  float altitud_ = 0;
  std::int32_t estadoAltitud_ = ESTADO_DEFECTO;
  float giro_ = 0;
  std::int32_t estadoGiro_ = ESTADO_DEFECTO;
  float xRef_ = 0;
  float yRef_ = 0;
  std::int32_t estadoXRef_ = ESTADO_DEFECTO;
  std::int32_t estadoYRef_ = ESTADO_DEFECTO;
  std::int32_t dia_ = 1;
  std::int32_t mes_ = 1;
  std::int32_t estadoDia_ = ESTADO_DEFECTO;
  std::int32_t estadoMes_ = ESTADO_DEFECTO;
  std::int32_t claseHigrometria_ = 3;
  float angulo_ = 0;
  std::int32_t estadoAngulo_ = ESTADO_DEFECTO;
  float renovaciones_ = 1.0f;
  std::int32_t estadoRenovaciones_ = ESTADO_DEFECTO;
  bool aislamiento_ = false;
  float anchoAislamiento_ = 0;
  float resistenciaAislamiento_ = 0;
  std::int32_t estadoAnchoAislamiento_ = ESTADO_DEFECTO;
  std::int32_t estadoResistenciaAislamiento_ = ESTADO_DEFECTO;
  std::unique_ptr<CondicionOperacion> condicion_;
  std::string pararCalculos_ = "YES";
  bool peninsular_ = true;
  // While borrarGeometria runs: the outlines' uses, kept as it deletes.
  UsosPoligonos* usosBorrado_ = nullptr;
};
