#include "model/project/Defectos.h"

#include "core/Campos.h"
#include "core/ObjetosProyecto.h"

#include <cmath>
#include <ostream>
#include <variant>

#include "core/LeerBDL.h"
#include "core/RadioSeleccion.h"
#include "platform/Numeros.h"


namespace {

// A value of the record: a real, a quoted text, a text without quotes, an
// integer or a switch (written 0 or 1; read on when its value is 1).
struct SinComillas {
  std::string* texto;
};
using Valor = std::variant<float*, std::string*, SinComillas, std::int32_t*, bool*>;

struct Linea {
  const char* inicio;  // the line up to its value: "   KEYWORD = "
  Valor valor;
};

// The keyword of a line: its first word.
std::string claveDe(const char* inicio) {
  std::string t(inicio);
  const std::size_t a = t.find_first_not_of(' ');
  return t.substr(a, t.find(' ', a) - a);
}

}  // namespace

namespace {

// The record's lines in the order they are written (the cost list goes
// before the two calculation switches, see escribirBDL).
std::vector<Linea> lineasDe(Defectos& d) {
  return {
    {"   PEInclinacion   = ", &d.PEInclinacion},
    {"   PEConstruccionV = ", &d.PEConstruccionV},
    {"   PEConstruccionH = ", &d.PEConstruccionH},
    {"   CUConstruccion  = ", &d.CUConstruccion},
    {"   TEConstruccion  = ", &d.TEConstruccion},
    {"   MedianerasConstruccion  = ", &d.MedianerasConstruccion},
    {"   ParticionesInterioresConstruccion  = ", &d.ParticionesInterioresConstruccion},
    {"   ForjadosExteriores  = ", &d.ForjadosExteriores},
    {"   ForjadosTerreno = ", &d.ForjadosTerreno},
    {"   VX              = ", &d.VX},
    {"   VY              = ", &d.VY},
    {"   VAnchura        = ", &d.VAnchura},
    {"   VAltura         = ", &d.VAltura},
    {"   VRetranqueo     = ", &d.VRetranqueo},
    {"   VlongLD         = ", &d.VlongLD},
    {"   VlongLA         = ", &d.VlongLA},
    {"   VlongLB         = ", &d.VlongLB},
    {"   VlongLH         = ", &d.VlongLH},
    {"   VlongOD         = ", &d.VlongOD},
    {"   VlongOA         = ", &d.VlongOA},
    {"   VlongOB         = ", &d.VlongOB},
    {"   VlongOW         = ", &d.VlongOW},
    {"   VlongRD         = ", &d.VlongRD},
    {"   VlongRA         = ", &d.VlongRA},
    {"   VlongRB         = ", &d.VlongRB},
    {"   VlongRH         = ", &d.VlongRH},
    {"   Vangulo         = ", &d.Vangulo},
    {"   VTIPO           = ", &d.VTIPO},
    {"   POSITION-LAMAS      = ", SinComillas{&d.PosicionLamas}},
    {"   LAMAS-WIDTH         = ", &d.AnchoLamas},
    {"   LAMAS-DISTANCE      = ", &d.DistanciaLamas},
    {"   LAMAS-ANGLE         = ", &d.AnguloLamas},
    {"   LAMAS-TRANSMISIVITY = ", &d.TransmisividadLamas},
    {"   LAMAS-REFLECTIVITY  = ", &d.ReflectividadLamas},
    {"   ETAncho         = ", &d.ETAncho},
    {"   ETAlto          = ", &d.ETAlto},
    {"   REPREEJE        = ", &d.REPREEJE},
    {"   GAlturaEspacios = ", &d.GAlturaEspacios},
    {"   Radio           = ", &d.Radio},
    {"   RadioSeleccion  = ", &d.RadioSeleccion},
    {"   UCubierta       = ", &d.UCubierta},
    {"   UCExterior      = ", &d.UCExterior},
    {"   UCTerreno       = ", &d.UCTerreno},
    {"   UForjado        = ", &d.UForjado},
    {"   UMedianera      = ", &d.UMedianera},
    {"   PesoCubierta    =           ", &d.PesoCubierta},
    {"   PesoCExterior   =           ", &d.PesoCExterior},
    {"   PesoCTerreno    =           ", &d.PesoCTerreno},
    {"   PesoForjado     =           ", &d.PesoForjado},
    {"   PesoMedianera   =           ", &d.PesoMedianera},
    {"   PosicionCubierta  =           ", &d.PosicionCubierta},
    {"   PosicionCExterior =           ", &d.PosicionCExterior},
    {"   PosicionCTerreno  =           ", &d.PosicionCTerreno},
    {"   PosicionForjado   =           ", &d.PosicionForjado},
    {"   PosicionMedianera =           ", &d.PosicionMedianera},
    {"   Moneda            = ", SinComillas{&d.Moneda}},
    {"   COPCal            = ", &d.COPCal},
    {"   COPRef            = ", &d.COPRef},
    {"   CosteEnerCal      = ", &d.CosteEnerCal},
    {"   CosteEnerRef      = ", &d.CosteEnerRef},
    {"   CosteInstalCal    = ", &d.CosteInstalCal},
    {"   CosteInstalRef    = ", &d.CosteInstalRef},
    {"   FSimultCal        = ", &d.FSimultCal},
    {"   FSimultRef        = ", &d.FSimultRef},
    {"   TamCuad           = ", &d.TamCuad},
    {"   Marcar3D          =          ", &d.Marcar3D},
    {"   MarcarCub         =          ", &d.MarcarCub},
    {"   Triangular        =          ", &d.Triangular},
    {"   cbDatosGeneralesD =          ", &d.cbDatosGeneralesD},
    {"   cbCarConst        =          ", &d.cbCarConst},
    {"   cbInformeDemanda  =          ", &d.cbInformeDemanda},
    {"   cbResEdiD         =          ", &d.cbResEdiD},
    {"   cbResPorEspD      =          ", &d.cbResPorEspD},
    {"   cbResEsp          =          ", &d.cbResEsp},
    {"   cbDesgloseConcept =          ", &d.cbDesgloseConcept},
    {"   cbDesgloseCompo   =          ", &d.cbDesgloseCompo},
    {"   cbInformePunta    =          ", &d.cbInformePunta},
    {"   cbTPCal           =          ", &d.cbTPCal},
    {"   cbTPRef           =          ", &d.cbTPRef},
    {"   cbEvoCalLoc       =          ", &d.cbEvoCalLoc},
    {"   cbEvoRefLoc       =          ", &d.cbEvoRefLoc},
    {"   cbEvoCalBat       =          ", &d.cbEvoCalBat},
    {"   cbEvoRefBat       =          ", &d.cbEvoRefBat},
    {"   cbTPCalC          =          ", &d.cbTPCalC},
    {"   cbTPRefC          =          ", &d.cbTPRefC},
    {"   cbEvoCalLocC      =          ", &d.cbEvoCalLocC},
    {"   cbEvoRefLocC      =          ", &d.cbEvoRefLocC},
    {"   cbEvoCalBatC      =          ", &d.cbEvoCalBatC},
    {"   cbEvoRefBatC      =          ", &d.cbEvoRefBatC},
    {"   cbGraficosAd      =          ", &d.cbGraficosAd},
    {"   NPERF             =           ", &d.NPERF},
    {"   calDemanda          =          ", &d.calDemanda},
    {"   calPunta          =          ", &d.calPunta},
  };
}

}  // namespace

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

const campos::Tabla Defectos::kCampos{"Defectos", [] {
  using D = Defectos;
  std::vector<campos::Campo> v;
  using Texto = std::pair<const char*, std::string D::*>;
  v.push_back(campos::nombreObjeto("Nombre").sin(campos::kPonTexto));
  for (auto [n, t] : {Texto{"PEConstruccionV", &D::PEConstruccionV},
                      {"PEConstruccionH", &D::PEConstruccionH}, {"CUConstruccion", &D::CUConstruccion},
                      {"TEConstruccion", &D::TEConstruccion}, {"MedianerasConstruccion", &D::MedianerasConstruccion},
                      {"ParticionesInterioresConstruccion", &D::ParticionesInterioresConstruccion},
                      {"ForjadosExteriores", &D::ForjadosExteriores}, {"ForjadosTerreno", &D::ForjadosTerreno},
                      {"VTipo", &D::VTIPO}})
    v.push_back(campos::texto(n, t).sin(campos::kPonTexto));
  for (auto [n, r] : {std::pair{"PEInclinacion", &D::PEInclinacion}, {"VX", &D::VX}, {"VY", &D::VY},
                      {"VAnchura", &D::VAnchura}, {"VAltura", &D::VAltura}, {"VRetranqueo", &D::VRetranqueo},
                      {"VlongLD", &D::VlongLD}, {"VlongLA", &D::VlongLA}, {"VlongLB", &D::VlongLB},
                      {"VlongLH", &D::VlongLH}, {"VlongOD", &D::VlongOD}, {"VlongOA", &D::VlongOA},
                      {"VlongOB", &D::VlongOB}, {"VlongOW", &D::VlongOW}, {"VlongRD", &D::VlongRD},
                      {"VlongRA", &D::VlongRA}, {"VlongRB", &D::VlongRB}, {"VlongRH", &D::VlongRH},
                      {"Vangulo", &D::Vangulo}, {"ETAncho", &D::ETAncho}, {"ETAlto", &D::ETAlto},
                      {"GAlturaEspacios", &D::GAlturaEspacios}})
    v.push_back(campos::real(n, r).sin(campos::kDameTexto));
  return v;
}()};

namespace {

// What a default value read may be: the limits its form gives (a width or
// height of a window or work plane is positive), and for any other real a
// finite number of sensible size.
struct Regla {
  const char* clave;
  float minimo, maximo;
};
constexpr Regla kReglas[] = {
    {"PEInclinacion", 0, 180},   {"VX", -500, 500},         {"VY", -500, 500},        {"VAnchura", 0.01f, 500},
    {"VAltura", 0.01f, 500},     {"VRetranqueo", 0, 2},      {"VlongLD", 0, 200},      {"VlongLA", 0, 200},
    {"VlongLB", 0, 200},         {"VlongLH", 0, 200},        {"VlongOD", 0, 200},      {"VlongOA", 0, 200},
    {"VlongOB", 0, 200},         {"VlongOW", 0, 200},        {"VlongRD", 0, 200},      {"VlongRA", 0, 200},
    {"VlongRB", 0, 200},         {"VlongRH", 0, 200},        {"Vangulo", 0, 360},      {"LAMAS-WIDTH", 0, 100},
    {"LAMAS-DISTANCE", 0, 100},  {"LAMAS-ANGLE", -180, 180}, {"LAMAS-TRANSMISIVITY", 0, 1},
    {"LAMAS-REFLECTIVITY", 0, 1}, {"ETAncho", 10, 500},      {"ETAlto", 10, 500},      {"GAlturaEspacios", 0.01f, 100},
    {"Radio", 0.1f, 5},          {"RadioSeleccion", 0.01f, 5}};
constexpr float kMayorValor = 1e9f;

std::string sinBlancos(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The value kept: the one read when its rule admits it, else the one held
// (the refusal noted for the file's reader).
void acotarDefecto(const std::string& clave, float leido, float& valor) {
  float minimo = -kMayorValor, maximo = kMayorValor;
  const std::string c = sinBlancos(clave);
  for (const Regla& r : kReglas)
    if (c == r.clave) {
      minimo = r.minimo;
      maximo = r.maximo;
    }
  if (std::isfinite(leido) && leido >= minimo && leido <= maximo) {
    valor = leido;
    return;
  }
  campos::anotarRechazo("DEFECTOS, " + c + " = " + plataforma::formatoC("%g", static_cast<double>(leido)) +
                        plataforma::formatoC(": fuera de [%g, %g], valor por defecto: %g", static_cast<double>(minimo),
                                             static_cast<double>(maximo), static_cast<double>(valor)));
}

}  // namespace

std::vector<std::string> Defectos::claves() {
  std::vector<std::string> v{"CostePerfiles"};
  for (const Linea& l : lineasDe(*this)) v.push_back(claveDe(l.inicio));
  return v;
}

void Defectos::leerBDL(LeerBDL* lector) {
  if (!lector) return;
  NPERF = 0;
  const std::vector<Linea> lineas = lineasDe(*this);
  for (const Linea& l : lineas) {
    const std::string clave = claveDe(l.inicio);
    std::int32_t estado = 0;
    if (auto* r = std::get_if<float*>(&l.valor)) {
      float leido = **r;
      const bool presente = lector->leerReal(clave, leido) != LeerBDL::AUSENTE;
      if (presente) acotarDefecto(clave, leido, **r);
      if (presente && *r == &TamCuad) estadoTamCuad = ESTADO_LEIDO;
    } else if (auto* t = std::get_if<std::string*>(&l.valor)) {
      leerTexto(lector, clave, **t, estado);
    } else if (auto* s = std::get_if<SinComillas>(&l.valor)) {
      leerTexto(lector, clave, *s->texto, estado);
    } else if (auto* e = std::get_if<std::int32_t*>(&l.valor)) {
      // A whole number within the defaults' bound ("1e30" is no 1).
      float leido = static_cast<float>(**e);
      if (lector->leerReal(clave, leido) != LeerBDL::AUSENTE) {
        float v = static_cast<float>(**e);
        acotarDefecto(clave, leido, v);
        if (v == leido && leido != std::trunc(leido)) {
          campos::anotarRechazo("DEFECTOS, " + sinBlancos(clave) + " = " +
                                plataforma::formatoC("%g", static_cast<double>(leido)) + ": no es un número entero");
        } else {
          **e = static_cast<std::int32_t>(v);
        }
      }
    } else if (auto* b = std::get_if<bool*>(&l.valor)) {
      int v = 0;
      if (lector->leerEntero(clave, v) != LeerBDL::AUSENTE) **b = v == 1;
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
  const std::vector<Linea> lineas = lineasDe(*this);
  for (const Linea& l : lineas) {
    if (claveDe(l.inicio) == "calDemanda") {
      // The profile costs come after their count, before the two switches.
      f << "   CostePerfiles = (  ";
      for (std::size_t i = 0; i < costePerfiles.size(); ++i)
        f << (i ? " ," + costePerfiles[i] + " " : costePerfiles[i]);
      f << ")\n";
    }
    f << l.inicio;
    if (auto* r = std::get_if<float*>(&l.valor)) f << plataforma::formatoC("%14.7g", static_cast<double>(**r));
    else if (auto* t = std::get_if<std::string*>(&l.valor)) f << '"' << **t << '"';
    else if (auto* s = std::get_if<SinComillas>(&l.valor)) f << *s->texto;
    else if (auto* e = std::get_if<std::int32_t*>(&l.valor)) f << **e;
    else if (auto* b = std::get_if<bool*>(&l.valor)) f << (**b ? 1 : 0);
    f << "\n";
  }
  f << "   ..\n";
}
