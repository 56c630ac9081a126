#include "model/project/Defectos.h"

#include "core/Campos.h"
#include "core/ObjetosProyecto.h"

#include <cmath>
#include <ostream>
#include <tuple>

#include "core/LeerBDL.h"
#include "core/RadioSeleccion.h"
#include "platform/Numeros.h"


Defectos::Defectos() : Contenedor("Defectos") { ponValoresIniciales(); }

Defectos* Defectos::dameInstancia() {
  return ObjetosProyecto::actual().obtener<Defectos>([] { return new Defectos(); });
}

void Defectos::destruirInstancia() { ObjetosProyecto::actual().destruir<Defectos>(); }

void Defectos::ponValoresIniciales() {
  PEInclinacion = 90;
  for (std::string* t : {&PEConstruccionV, &PEConstruccionH, &CUConstruccion, &TEConstruccion,
                         &MedianerasConstruccion, &ParticionesInterioresConstruccion,
                         &ForjadosExteriores, &ForjadosTerreno, &VTIPO, &PosicionLamas})
    *t = "Ninguno";
  for (float* u : {&UCubierta, &UCExterior, &UCTerreno, &UForjado, &UMedianera}) *u = 1;
  for (std::int32_t* e : {&PesoCubierta, &PesoCExterior, &PesoCTerreno, &PesoForjado, &PesoMedianera,
                          &PosicionCubierta, &PosicionCExterior, &PosicionCTerreno, &PosicionForjado,
                          &PosicionMedianera})
    *e = 0;
  VX = 0;
  VY = 1;
  VAnchura = 1;
  VAltura = 1;
  VRetranqueo = 0;
  for (float* l : {&VlongLD, &VlongLA, &VlongLB, &VlongLH, &VlongOD, &VlongOA, &VlongOB, &VlongOW,
                   &VlongRD, &VlongRA, &VlongRB, &VlongRH, &Vangulo, &AnchoLamas, &DistanciaLamas,
                   &AnguloLamas, &TransmisividadLamas, &ReflectividadLamas})
    *l = 0;
  ETAncho = 60;
  ETAlto = 60;
  REPREEJE = 1;
  azimutEdificio = 0;
  GAlturaEspacios = 3;
  esferasNivelEspacio = true;
  esferasNivelCoronacion = true;
  Triangular = true;
  Radio = 0.2f;
  nombresAutomaticos = true;
  Moneda = "€";
  COPCal = COPRef = 0.3f;
  CosteEnerCal = CosteEnerRef = 1;
  CosteInstalCal = CosteInstalRef = 30;
  FSimultCal = FSimultRef = 80;
  NPERF = 0;
  costePerfiles.clear();
  TamCuad = 1;
  estadoTamCuad = ESTADO_DEFECTO;
  Marcar3D = 1;
  MarcarCub = 0;
  cbDatosGeneralesD = cbCarConst = cbInformeDemanda = cbResEdiD = true;
  cbResPorEspD = cbResEsp = cbDesgloseConcept = cbDesgloseCompo = false;
  cbInformePunta = cbTPCal = cbTPRef = true;
  for (bool* b : {&cbEvoCalLoc, &cbEvoRefLoc, &cbEvoCalBat, &cbEvoRefBat, &cbTPCalC, &cbTPRefC,
                  &cbEvoCalLocC, &cbEvoRefLocC, &cbEvoCalBatC, &cbEvoRefBatC, &cbGraficosAd})
    *b = false;
  calDemanda = calPunta = true;
  crearMurosInteriores = true;
  ponRadioSeleccion(0.5f);
}

void Defectos::ponRadioSeleccion(float radio) {
  RadioSeleccion = radio;
  ::ponRadioSeleccion(radio);
}

// --- The record's lines ------------------------------------------------------------------

namespace {

using D = Defectos;

// A line of the record: its start as written (the key is its first word)
// and the field; the name of a field that answers by name (its getter; no
// setter).
campos::Campo linea(const char* clave, const char* inicio, float D::*v, const char* nombre = nullptr) {
  campos::Campo c = campos::real(nombre, v).enRegistro(clave, campos::Campo::Escritura::Siempre).enLinea(inicio);
  c.responde = nombre ? campos::kDameReal : 0;
  return c;
}
campos::Campo linea(const char* clave, const char* inicio, std::string D::*v, const char* nombre = nullptr) {
  campos::Campo c = campos::texto(nombre, v).enRegistro(clave, campos::Campo::Escritura::Siempre).enLinea(inicio);
  c.responde = nombre ? campos::kDameTexto : 0;
  return c;
}
campos::Campo linea(const char* clave, const char* inicio, std::int32_t D::*v) {
  campos::Campo c = campos::entero(nullptr, v).enRegistro(clave, campos::Campo::Escritura::Siempre).enLinea(inicio);
  c.responde = 0;
  return c;
}
// A switch: written 0 or 1, read on when its value is 1.
campos::Campo linea(const char* clave, const char* inicio, bool D::*v) {
  campos::Campo c = campos::logico(nullptr, v).enRegistro(clave, campos::Campo::Escritura::Siempre).enLinea(inicio);
  c.responde = 0;
  return c;
}

}  // namespace

// The record's lines in the order they are written (the cost list goes
// before the two calculation switches, see escribirBDL), with what a value
// may be: the limits its form and its reader keep (a width or height of a
// window or of the work plane is positive; a new window's values lie
// within a window's own) and the value the form takes for a refused entry;
// any other real or integer a finite number of sensible size.
const campos::Tabla Defectos::kCampos{"Defectos", [] {
  std::vector<campos::Campo> v{campos::nombreObjeto("Nombre").sin(campos::kPonTexto),
      linea("PEInclinacion", "   PEInclinacion   = ", &D::PEInclinacion, "PEInclinacion").acotado(0, 180, 90).enUnidad("°"),
      linea("PEConstruccionV", "   PEConstruccionV = ", &D::PEConstruccionV, "PEConstruccionV"),
      linea("PEConstruccionH", "   PEConstruccionH = ", &D::PEConstruccionH, "PEConstruccionH"),
      linea("CUConstruccion", "   CUConstruccion  = ", &D::CUConstruccion, "CUConstruccion"),
      linea("TEConstruccion", "   TEConstruccion  = ", &D::TEConstruccion, "TEConstruccion"),
      linea("MedianerasConstruccion", "   MedianerasConstruccion  = ", &D::MedianerasConstruccion,
            "MedianerasConstruccion"),
      linea("ParticionesInterioresConstruccion", "   ParticionesInterioresConstruccion  = ",
            &D::ParticionesInterioresConstruccion, "ParticionesInterioresConstruccion"),
      linea("ForjadosExteriores", "   ForjadosExteriores  = ", &D::ForjadosExteriores, "ForjadosExteriores"),
      linea("ForjadosTerreno", "   ForjadosTerreno = ", &D::ForjadosTerreno, "ForjadosTerreno"),
      linea("VX", "   VX              = ", &D::VX, "VX").acotado(-500, 500, 1).enUnidad("m"),
      linea("VY", "   VY              = ", &D::VY, "VY").acotado(-500, 500, 1).enUnidad("m"),
      linea("VAnchura", "   VAnchura        = ", &D::VAnchura, "VAnchura").acotado(0.01f, 500, 1).enUnidad("m"),
      linea("VAltura", "   VAltura         = ", &D::VAltura, "VAltura").acotado(0.01f, 500, 1).enUnidad("m"),
      linea("VRetranqueo", "   VRetranqueo     = ", &D::VRetranqueo, "VRetranqueo").acotado(0, 2, 0.1f).enUnidad("m")};
  using Aleta = std::tuple<const char*, const char*, float D::*>;
  for (auto [clave, inicio, m] : {Aleta{"VlongLD", "   VlongLD         = ", &D::VlongLD},
                                  {"VlongLA", "   VlongLA         = ", &D::VlongLA},
                                  {"VlongLB", "   VlongLB         = ", &D::VlongLB},
                                  {"VlongLH", "   VlongLH         = ", &D::VlongLH},
                                  {"VlongOD", "   VlongOD         = ", &D::VlongOD},
                                  {"VlongOA", "   VlongOA         = ", &D::VlongOA},
                                  {"VlongOB", "   VlongOB         = ", &D::VlongOB},
                                  {"VlongOW", "   VlongOW         = ", &D::VlongOW},
                                  {"VlongRD", "   VlongRD         = ", &D::VlongRD},
                                  {"VlongRA", "   VlongRA         = ", &D::VlongRA},
                                  {"VlongRB", "   VlongRB         = ", &D::VlongRB},
                                  {"VlongRH", "   VlongRH         = ", &D::VlongRH}})
    v.push_back(linea(clave, inicio, m, clave).acotado(0, 100, 0).enUnidad("m"));
  for (campos::Campo c : {
           linea("Vangulo", "   Vangulo         = ", &D::Vangulo, "Vangulo").acotado(0, 180, 90).enUnidad("°"),
           linea("VTIPO", "   VTIPO           = ", &D::VTIPO, "VTipo"),
           linea("POSITION-LAMAS", "   POSITION-LAMAS      = ", &D::PosicionLamas).comoPalabra(),
           linea("LAMAS-WIDTH", "   LAMAS-WIDTH         = ", &D::AnchoLamas).acotado(0, 10, 0.1f).enUnidad("m"),
           linea("LAMAS-DISTANCE", "   LAMAS-DISTANCE      = ", &D::DistanciaLamas).acotado(0, 10, 0.1f).enUnidad("m"),
           linea("LAMAS-ANGLE", "   LAMAS-ANGLE         = ", &D::AnguloLamas).acotado(-90, 90, 45).enUnidad("°"),
           linea("LAMAS-TRANSMISIVITY", "   LAMAS-TRANSMISIVITY = ", &D::TransmisividadLamas).acotado(0, 1, 0.1f),
           linea("LAMAS-REFLECTIVITY", "   LAMAS-REFLECTIVITY  = ", &D::ReflectividadLamas).acotado(0, 1, 0.1f),
           linea("ETAncho", "   ETAncho         = ", &D::ETAncho, "ETAncho").acotado(10, 500, 40).enUnidad("m"),
           linea("ETAlto", "   ETAlto          = ", &D::ETAlto, "ETAlto").acotado(10, 500, 40).enUnidad("m"),
           linea("REPREEJE", "   REPREEJE        = ", &D::REPREEJE),
           linea("GAlturaEspacios", "   GAlturaEspacios = ", &D::GAlturaEspacios, "GAlturaEspacios")
               .acotado(0.01f, 100, 3)
               .enUnidad("m"),
           linea("Radio", "   Radio           = ", &D::Radio).acotado(0.1f, 5, 0.5f).enUnidad("m"),
           linea("RadioSeleccion", "   RadioSeleccion  = ", &D::RadioSeleccion).acotado(0.01f, 5, 0.5f).enUnidad("m"),
           linea("UCubierta", "   UCubierta       = ", &D::UCubierta),
           linea("UCExterior", "   UCExterior      = ", &D::UCExterior),
           linea("UCTerreno", "   UCTerreno       = ", &D::UCTerreno),
           linea("UForjado", "   UForjado        = ", &D::UForjado),
           linea("UMedianera", "   UMedianera      = ", &D::UMedianera),
           linea("PesoCubierta", "   PesoCubierta    =           ", &D::PesoCubierta),
           linea("PesoCExterior", "   PesoCExterior   =           ", &D::PesoCExterior),
           linea("PesoCTerreno", "   PesoCTerreno    =           ", &D::PesoCTerreno),
           linea("PesoForjado", "   PesoForjado     =           ", &D::PesoForjado),
           linea("PesoMedianera", "   PesoMedianera   =           ", &D::PesoMedianera),
           linea("PosicionCubierta", "   PosicionCubierta  =           ", &D::PosicionCubierta),
           linea("PosicionCExterior", "   PosicionCExterior =           ", &D::PosicionCExterior),
           linea("PosicionCTerreno", "   PosicionCTerreno  =           ", &D::PosicionCTerreno),
           linea("PosicionForjado", "   PosicionForjado   =           ", &D::PosicionForjado),
           linea("PosicionMedianera", "   PosicionMedianera =           ", &D::PosicionMedianera),
           linea("Moneda", "   Moneda            = ", &D::Moneda).comoPalabra(),
           linea("COPCal", "   COPCal            = ", &D::COPCal),
           linea("COPRef", "   COPRef            = ", &D::COPRef),
           linea("CosteEnerCal", "   CosteEnerCal      = ", &D::CosteEnerCal),
           linea("CosteEnerRef", "   CosteEnerRef      = ", &D::CosteEnerRef),
           linea("CosteInstalCal", "   CosteInstalCal    = ", &D::CosteInstalCal),
           linea("CosteInstalRef", "   CosteInstalRef    = ", &D::CosteInstalRef),
           linea("FSimultCal", "   FSimultCal        = ", &D::FSimultCal),
           linea("FSimultRef", "   FSimultRef        = ", &D::FSimultRef),
           linea("TamCuad", "   TamCuad           = ", &D::TamCuad),
           linea("Marcar3D", "   Marcar3D          =          ", &D::Marcar3D),
           linea("MarcarCub", "   MarcarCub         =          ", &D::MarcarCub),
           linea("Triangular", "   Triangular        =          ", &D::Triangular)})
    v.push_back(c);
  using Interruptor = std::tuple<const char*, const char*, bool D::*>;
  for (auto [clave, inicio, m] : {Interruptor{"cbDatosGeneralesD", "   cbDatosGeneralesD =          ", &D::cbDatosGeneralesD},
                                  {"cbCarConst", "   cbCarConst        =          ", &D::cbCarConst},
                                  {"cbInformeDemanda", "   cbInformeDemanda  =          ", &D::cbInformeDemanda},
                                  {"cbResEdiD", "   cbResEdiD         =          ", &D::cbResEdiD},
                                  {"cbResPorEspD", "   cbResPorEspD      =          ", &D::cbResPorEspD},
                                  {"cbResEsp", "   cbResEsp          =          ", &D::cbResEsp},
                                  {"cbDesgloseConcept", "   cbDesgloseConcept =          ", &D::cbDesgloseConcept},
                                  {"cbDesgloseCompo", "   cbDesgloseCompo   =          ", &D::cbDesgloseCompo},
                                  {"cbInformePunta", "   cbInformePunta    =          ", &D::cbInformePunta},
                                  {"cbTPCal", "   cbTPCal           =          ", &D::cbTPCal},
                                  {"cbTPRef", "   cbTPRef           =          ", &D::cbTPRef},
                                  {"cbEvoCalLoc", "   cbEvoCalLoc       =          ", &D::cbEvoCalLoc},
                                  {"cbEvoRefLoc", "   cbEvoRefLoc       =          ", &D::cbEvoRefLoc},
                                  {"cbEvoCalBat", "   cbEvoCalBat       =          ", &D::cbEvoCalBat},
                                  {"cbEvoRefBat", "   cbEvoRefBat       =          ", &D::cbEvoRefBat},
                                  {"cbTPCalC", "   cbTPCalC          =          ", &D::cbTPCalC},
                                  {"cbTPRefC", "   cbTPRefC          =          ", &D::cbTPRefC},
                                  {"cbEvoCalLocC", "   cbEvoCalLocC      =          ", &D::cbEvoCalLocC},
                                  {"cbEvoRefLocC", "   cbEvoRefLocC      =          ", &D::cbEvoRefLocC},
                                  {"cbEvoCalBatC", "   cbEvoCalBatC      =          ", &D::cbEvoCalBatC},
                                  {"cbEvoRefBatC", "   cbEvoRefBatC      =          ", &D::cbEvoRefBatC},
                                  {"cbGraficosAd", "   cbGraficosAd      =          ", &D::cbGraficosAd}})
    v.push_back(linea(clave, inicio, m));
  v.push_back(linea("NPERF", "   NPERF             =           ", &D::NPERF));
  v.push_back(linea("calDemanda", "   calDemanda          =          ", &D::calDemanda));
  v.push_back(linea("calPunta", "   calPunta          =          ", &D::calPunta));
  return v;
}()};

namespace {

constexpr float kMayorValor = 1e9f;

// The value kept: the one read when its line's limits admit it, else the
// one held (the refusal noted for the file's reader).
void acotarDefecto(const campos::Campo& c, float leido, float& valor) {
  const float minimo = c.conRango ? c.minimo : -kMayorValor, maximo = c.conRango ? c.maximo : kMayorValor;
  if (std::isfinite(leido) && leido >= minimo && leido <= maximo) {
    valor = leido;
    return;
  }
  campos::anotarRechazo("DEFECTOS, " + std::string(c.clave) + " = " +
                        plataforma::formatoC("%g", static_cast<double>(leido)) +
                        plataforma::formatoC(": fuera de [%g, %g], valor por defecto: %g", static_cast<double>(minimo),
                                             static_cast<double>(maximo), static_cast<double>(valor)));
}

}  // namespace

std::vector<std::string> Defectos::claves() {
  std::vector<std::string> v{"CostePerfiles"};
  for (const campos::Campo& c : kCampos.dameCampos())
    if (c.clave) v.push_back(c.clave);
  return v;
}

void Defectos::leerBDL(LeerBDL* lector) {
  if (!lector) return;
  NPERF = 0;
  for (const campos::Campo& c : kCampos.dameCampos()) {
    if (!c.clave) continue;
    const std::string clave = c.clave;
    std::int32_t estado = 0;
    switch (c.tipo) {
      case campos::Tipo::Real: {
        float& valor = c.real.de(*this, c.nombre);
        float leido = valor;
        const bool presente = lector->leerReal(clave, leido) != LeerBDL::AUSENTE;
        if (presente) acotarDefecto(c, leido, valor);
        if (presente && &valor == &TamCuad) estadoTamCuad = ESTADO_LEIDO;
        break;
      }
      case campos::Tipo::Texto: leerTexto(lector, clave, c.texto.de(*this, c.nombre), estado); break;
      case campos::Tipo::Entero: {
        // A whole number within the defaults' bound ("1e30" is no 1).
        std::int32_t& e = c.entero.de(*this, c.nombre);
        float leido = static_cast<float>(e);
        if (lector->leerReal(clave, leido) != LeerBDL::AUSENTE) {
          float v = static_cast<float>(e);
          acotarDefecto(c, leido, v);
          if (v == leido && leido != std::trunc(leido)) {
            campos::anotarRechazo("DEFECTOS, " + clave + " = " + plataforma::formatoC("%g", static_cast<double>(leido)) +
                                  ": no es un número entero");
          } else {
            e = static_cast<std::int32_t>(v);
          }
        }
        break;
      }
      case campos::Tipo::Logico: {
        int v = 0;
        if (lector->leerEntero(clave, v) != LeerBDL::AUSENTE) c.logico.de(*this, c.nombre) = v == 1;
        break;
      }
      case campos::Tipo::Lista: break;
    }
  }
  if (NPERF > 0) {
    std::vector<float> costes(static_cast<std::size_t>(NPERF), 0.0f);
    lector->leerListaReales("CostePerfiles", costes.data(), NPERF);
    costePerfiles.clear();
    for (float c : costes) costePerfiles.push_back(plataforma::formatoC("%.15g", static_cast<double>(c)));
  } else {
    NPERF = 0;
  }
  ponRadioSeleccion(RadioSeleccion);
}

void Defectos::escribirBDL(std::ostream& f) {
  f << "\"Por Defecto\" = DEFECTOS\n";
  for (const campos::Campo& c : kCampos.dameCampos()) {
    if (!c.clave) continue;
    if (c.tipo == campos::Tipo::Logico && &c.logico.de(*this, c.nombre) == &calDemanda) {
      // The profile costs come after their count, before the two switches.
      f << "   CostePerfiles = (  ";
      for (std::size_t i = 0; i < costePerfiles.size(); ++i)
        f << (i ? " ," + costePerfiles[i] + " " : costePerfiles[i]);
      f << ")\n";
    }
    campos::escribirCampo(f, *this, c, 0);
  }
  f << "   ..\n";
}
