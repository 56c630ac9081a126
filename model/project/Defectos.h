#pragma once
// The project defaults and the user's options of one project: the
// construction each kind of new envelope element receives, the size,
// position and shading devices of a new window, the work plane kept with
// the project, the radii of the vertex markers and of the pointer hit tests,
// the grid of the plan editor, the naming and marking options of the
// editors, which calculations run and which sections the reports hold, and
// constructive and economic values that the project carries along.
//
// One instance per process.  The editors, the options dialog and the report
// writers read and assign the fields directly; the selection radius goes
// through ponRadioSeleccion, which also hands it to the geometry hit tests.
// It is written as the DEFECTOS record of projects and engine inputs (the
// engine does not read it) and read from them and from "VDef.dat".
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/Campos.h"
#include "core/Contenedor.h"

class Defectos : public Contenedor {
 public:
  // The defaults, created on the first call (named "Defectos"); the caller
  // then sets the built-in values with ponValoresIniciales.
  static Defectos* dameInstancia();
  static void destruirInstancia();

  // Every field back to its built-in value.
  void ponValoresIniciales();
  // Sets the selection radius and hands it to the hit tests.
  void ponRadioSeleccion(float radio);

  // By name from the table kCampos: the construction names
  // ("PEConstruccionV" ... "ForjadosTerreno", "VTipo") and "Nombre" as
  // texts; the new-window sizes and fins, the tilt, the work plane and the
  // space height as reals, by their field names.  None is set by name.
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  // The entry of a field of the record: its key, and the limits and
  // fallback of a number, which the options form and the reader keep.
  static const campos::Campo& campo(float Defectos::*valor) { return kCampos.de(valor); }
  // The keys of a DEFECTOS record, as it is written (its cost list too).
  std::vector<std::string> claves();
  // Reads a DEFECTOS record: a missing keyword leaves its field.
  void leerBDL(LeerBDL* lector) override;
  // Writes the DEFECTOS record ("Por Defecto").
  void escribirBDL(std::ostream& fichero) override;

  // --- Fields ------------------------------------------------------------
  float PEInclinacion = 90;
  std::string PEConstruccionV, PEConstruccionH, CUConstruccion, TEConstruccion,
      MedianerasConstruccion, ParticionesInterioresConstruccion, ForjadosExteriores,
      ForjadosTerreno;
  float UCubierta = 1, UCExterior = 1, UCTerreno = 1, UForjado = 1, UMedianera = 1;
  std::int32_t PesoCubierta = 0, PesoCExterior = 0, PesoCTerreno = 0, PesoForjado = 0,
               PesoMedianera = 0;
  std::int32_t PosicionCubierta = 0, PosicionCExterior = 0, PosicionCTerreno = 0,
               PosicionForjado = 0, PosicionMedianera = 0;
  float VX = 0, VY = 1, VAnchura = 1, VAltura = 1, VRetranqueo = 0;
  std::string VTIPO;
  float VlongLD = 0, VlongLA = 0, VlongLB = 0, VlongLH = 0;
  float VlongOD = 0, VlongOA = 0, VlongOB = 0, VlongOW = 0;
  float VlongRD = 0, VlongRA = 0, VlongRB = 0, VlongRH = 0;
  float Vangulo = 0;
  // Louvres of new windows (POSITION-LAMAS and the LAMAS- keywords):
  // "Ninguno", "Horizontal" or "Vertical"; width L, spacing D, angle,
  // transmissivity and reflectivity.
  std::string PosicionLamas;
  float AnchoLamas = 0, DistanciaLamas = 0, AnguloLamas = 0, TransmisividadLamas = 0,
        ReflectividadLamas = 0;
  float ETAncho = 60, ETAlto = 60;
  std::int32_t REPREEJE = 1;
  float azimutEdificio = 0;  // building rotation last applied (not in the record)
  float GAlturaEspacios = 3;
  bool esferasNivelEspacio = true;
  bool esferasNivelCoronacion = true;
  bool Triangular = true;
  float Radio = 0.2f;
  float RadioSeleccion = 0.5f;  // set with ponRadioSeleccion
  bool nombresAutomaticos = true;
  std::string Moneda;
  float COPCal = 0.3f, COPRef = 0.3f;
  float CosteEnerCal = 1, CosteEnerRef = 1;
  float CosteInstalCal = 30, CosteInstalRef = 30;
  float FSimultCal = 80, FSimultRef = 80;
  std::int32_t NPERF = 0;
  std::vector<std::string> costePerfiles;
  float TamCuad = 1;
  std::int32_t estadoTamCuad = ESTADO_DEFECTO;
  std::int32_t Marcar3D = 1;
  std::int32_t MarcarCub = 0;
  // Sections of the reports.
  bool cbDatosGeneralesD = true, cbCarConst = true, cbInformeDemanda = true, cbResEdiD = true,
       cbResPorEspD = false, cbResEsp = false, cbDesgloseConcept = false, cbDesgloseCompo = false,
       cbInformePunta = true, cbTPCal = true, cbTPRef = true, cbEvoCalLoc = false,
       cbEvoRefLoc = false, cbEvoCalBat = false, cbEvoRefBat = false, cbTPCalC = false,
       cbTPRefC = false, cbEvoCalLocC = false, cbEvoRefLocC = false, cbEvoCalBatC = false,
       cbEvoRefBatC = false, cbGraficosAd = false;
  bool calDemanda = true;
  bool calPunta = true;
  bool crearMurosInteriores = true;

 private:
  static const campos::Tabla kCampos;
  Defectos();
};
