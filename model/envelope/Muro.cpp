#include "core/Notificaciones.h"
#include "model/envelope/Muro.h"

#include <cmath>
#include <ostream>

#include "core/FicheroLog.h"
#include "core/Formato.h"
#include "core/NombresObjetos.h"
#include "library/Layers.h"
#include "library/bdCerramientos.h"
#include "model/spaces/Espacio.h"
#include "model/building/NombresEdificio.h"
#include "model/building/Planta.h"
#include "platform/Avisos.h"

namespace {

bool sinNombre(const std::string& t) { return t.empty() || t == "Ninguno"; }

}  // namespace

Muro::Muro(const std::string& n) : Contenedor(n) {
  codigoUnico = static_cast<std::int32_t>(dameNuevoCodigo());
}

Muro::~Muro() = default;

bool Muro::nombreOcupado(const std::string& texto) {
  return nombres_objetos::hayNombreBajo(raizDelArbol(this), texto);
}

// --- Attributes -------------------------------------------------------------------

// The keys of the wall's placement are written by the body of each form
// (Muro::escribirCuerpo, escribirBDLMurvane); its texts that carry a
// word of the file's own, the tilt's default by the origin and the
// construction are read by Muro::leerBDL.
const campos::Tabla Muro::kCampos{
    "Muro",
    {campos::nombreObjeto("Nombre").conEstado(&Muro::colorNombre),
     campos::texto("Poligono", &Muro::poligono_, &Muro::colorPoligono, "Ninguno").enRegistro("POLYGON").leidoPorElTipo(),
     campos::texto("Construcción", &Muro::construccion, &Muro::colorConstruccion, "DEFECTO CERRAMIENTO")
         .alPonerTexto([](ObjetoBase& o, const std::string& v) { static_cast<Muro&>(o).ponConstruccion(v); })
         .enRegistro("CONSTRUCTION")
         .leidoPorElTipo(),
     campos::texto("Origen", &Muro::origen, &Muro::colorOrigen, "Ninguno").enRegistro("LOCATION").leidoPorElTipo(),
     // A side of an element is more than nothing (the engine divides by it).
     campos::real("Altura", &Muro::altura, &Muro::colorAltura, 0.01f, 100, 3).enRegistro("HEIGHT").enUnidad("m"),
     campos::real("Anchura", &Muro::anchura, &Muro::colorAnchura, 0.01f, 1000, 0).enRegistro("WIDTH").enUnidad("m"),
     campos::real("X", &Muro::x, &Muro::colorX, -kCoordenadaMaxima, kCoordenadaMaxima, 0).enRegistro("X").enUnidad("m"),
     campos::real("Y", &Muro::y, &Muro::colorY, -kCoordenadaMaxima, kCoordenadaMaxima, 0).enRegistro("Y").enUnidad("m"),
     campos::real("Z", &Muro::z, &Muro::colorZ, -kCoordenadaMaxima, kCoordenadaMaxima, 0).enRegistro("Z").enUnidad("m"),
     campos::real("Azimuth", &Muro::azimut, &Muro::colorAzimut, -360, 360, 0).enRegistro("AZIMUTH").enUnidad("°"),
     campos::real("Inclinación", &Muro::inclinacion, &Muro::colorInclinacion, -360, 360, 90)
         .enRegistro("TILT")
         .leidoPorElTipo()
         .enUnidad("°"),
     campos::real("ÁnguloRadianes", &Muro::anguloRadianes, &Muro::colorAnguloRadianes, -360, 360, 0).enUnidad("rad"),
     campos::texto("RoofPond", &Muro::roofPond, &Muro::colorRoofPond, "Continuo")
         .sin(campos::kDameColor)
         .enRegistro("ROOFPOND"),
     // A PDEC and an air radiator exclude each other.
     campos::texto("Pdec", &Muro::pdec)
         .alPonerTexto([](ObjetoBase& o, const std::string& v) {
           auto& m = static_cast<Muro&>(o);
           m.pdec = v;
           if (m.pdec != "Ninguno") m.air = "Ninguno";
         })
         .enRegistro("PDEC"),
     campos::texto("Air", &Muro::air)
         .alPonerTexto([](ObjetoBase& o, const std::string& v) {
           auto& m = static_cast<Muro&>(o);
           m.air = v;
           if (m.air != "Ninguno") m.pdec = "Ninguno";
         })
         .enRegistro("AIRRADIATOR"),
     campos::logico("Modificado", &Muro::modificado)},
    nullptr,
    "EXTERIOR-WALL INTERIOR-WALL ROOF UNDERGROUND-WALL TROMBE-WALL"};

const campos::Campo& Muro::kConstruccion = kCampos.de(&Muro::construccion);

campos::Campo Muro::campoVentanas() {
  return campos::propio("Ventanas", campos::Tipo::Lista).alDarLista([](ObjetoBase& o, std::vector<std::string>& l) {
    static_cast<Muro&>(o).dameNombresHijos(l);
  });
}

void Muro::ponConstruccion(const std::string& n) {
  const std::string antes = construccion;
  actualizarTexto(construccion, colorConstruccion, n, "DEFECTO CERRAMIENTO");
  // What the view shows of the wall changed.
  if (construccion != antes) notificaciones::cambiado(*this);
}

void Muro::ponColorAtributo(const std::string& a, std::int32_t e) {
  if (a == "colorX") colorX = e;
  else if (a == "colorY") colorY = e;
  else if (a == "colorZ") colorZ = e;
  else if (a == "colorInclinación") colorInclinacion = e;
  else if (a == "colorAzimuth") colorAzimut = e;
  else if (a == "colorPolígono") colorPoligono = e;
  else
    plataforma::mostrarMensaje("Se intenta poner un atributo no definido en un muro", "Confirmación");
}

void Muro::copiarAtributosDe(ObjetoBase* o) {
  if (!o || o == this) return;
  campos::copiarCampos(*this, *o, kCampos, true);
  modificado = true;
}

// --- Checks and library -------------------------------------------------------------

void Muro::comprobarConstruccion() {
  FicheroLog* log = FicheroLog::dameInstancia();
  bdCerramientos* lista = bdCerramientos::dameInstancia(bdLibreria::kPrograma);
  ObjetoBase* c = sinNombre(construccion) || !lista ? nullptr : lista->buscarPorNombre(construccion);
  bool bien = c && c != lista;
  if (!bien) log->anadirError(tipo, nombre + " Seleccione una composición de cerramiento");
  if (const auto* capas = bien ? dynamic_cast<const Layers*>(c) : nullptr) {
    const std::string material = capas->capaSinEspesor();
    if (!material.empty()) {
      log->anadirError(tipo, nombre + ": la composición de cerramiento " + construccion + " tiene una capa de " +
                                 material + " de espesor 0");
      bien = false;
    }
  }
  std::vector<std::string> erroneos;
  campos::valoresRechazados(*this, erroneos);
  for (const std::string& a : erroneos) log->anadirError(tipo, nombre + ": valor no válido en " + a);
  if (!erroneos.empty()) bien = false;
  log->ponEstado(tipo, bien ? FicheroLog::kBien : FicheroLog::kMal);
}

void Muro::marcarUtilizados() {
  for (ObjetoBase* ventana : hijos) ventana->marcarUtilizados();
  bdCerramientos* lista = bdCerramientos::dameInstancia(bdLibreria::kPrograma);
  if (!lista || sinNombre(construccion)) return;
  ObjetoBase* c = lista->buscarPorNombre(construccion);
  if (c && c != lista) c->ponAtributoLogico("Utilizado", true);
}

// --- Tree and the 3D view -------------------------------------------------------------

void Muro::quitarDe3D() {
  notificaciones::eliminado(*this, codigoUnico);
  nuevoEnVista3D = true;
}

int Muro::consultarContenedor() { return padre ? padre->consultarContenedor() : 0; }

Espacio* Muro::dameEspacio() const {
  if (plantaEspacio && !nombreEspacio.empty())
    for (int i = 0; i < plantaEspacio->dameNumeroHijos(); ++i)
      if (auto* e = dynamic_cast<Espacio*>(plantaEspacio->dameHijo(i)); e && e->esNombre(nombreEspacio))
        return e;
  return dynamic_cast<Espacio*>(padre);
}

Planta* Muro::damePlanta() const {
  if (plantaEspacio) return plantaEspacio;
  Espacio* e = dameEspacio();
  return e ? dynamic_cast<Planta*>(e->damePadre()) : nullptr;
}

void Muro::ponEspacio(Planta* planta, const std::string& n) {
  plantaEspacio = planta;
  nombreEspacio = n;
}

std::string Muro::dameNombreEspacio() const {
  std::string n;
  if (Espacio* e = dameEspacio()) e->dameAtributoTexto("Nombre", n);
  return n;
}

float Muro::dameAreaNeta() {
  float neta = static_cast<float>(coordenadas_.dameArea());
  for (ObjetoBase* ventana : hijos) {
    float a = 0;
    ventana->dameAtributoReal("Area", a);
    neta -= a;
  }
  return neta;
}

// --- Level tests ------------------------------------------------------------------------

bool Muro::estaEnCotaPlanta() {
  Planta* planta = damePlanta();
  if (!planta || coordenadas_.dameNumeroPuntos() == 0) return false;
  return std::fabs(planta->dameZ() - coordenadas_.dameZMedia()) < 0.01;
}

bool Muro::estaEnTechoEspacio() {
  Planta* planta = damePlanta();
  Espacio* espacio = dameEspacio();
  if (!planta || !espacio || coordenadas_.dameNumeroPuntos() == 0) return false;
  float alturaEspacio = 0;
  espacio->dameAtributoReal("Altura", alturaEspacio);
  const double techo = static_cast<double>(planta->dameZ()) + espacio->dameZ() + alturaEspacio;
  return std::fabs(techo - coordenadas_.dameZMedia()) < 0.01;
}

void Muro::rellenarFilaExterior(std::vector<std::string>& fila, float absortividad) {
  fila.push_back(nombre);
  fila.push_back(construccion);
  fila.push_back(dameNombreEspacio());
  fila.push_back(Formato::decimales(absortividad, 2));
  fila.push_back(Formato::decimales(dameAreaNeta(), 2));
  std::string orientacion;
  coordenadas_.dameOrientacion(orientacion);
  fila.push_back(orientacion);
}

void Muro::escribirRequisitos(std::ostream& f, bool comprobar) {
  f << (comprobar ? "   COMPROBAR-REQUISITOS-MINIMOS = YES\n" : "   COMPROBAR-REQUISITOS-MINIMOS = NO\n");
}
