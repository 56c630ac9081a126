/*
 * Keeps a flat rectangular shade: its typed values, its four corners, its outline in the 3D scene
 * and its text records. The values come in through the field table or through leerRectangulo and
 * leerOptica; calcularRectangulo then turns them into corners and hands these to mostrarEn3D, so a
 * change of x, a size or an angle shows in the scene after that call and not before. The flag
 * nueva decides whether the scene is told of an added or a changed outline, and codigoUnico ties
 * the outline to the shade until its destructor withdraws it. Names are checked against the lists
 * of fixed and building shades together.
 */
#include "core/Notificaciones.h"
#include "model/shades/ObstaculoRectangular.h"

#include "core/ClavesMotor.h"

#include "core/Error.h"
#include "core/LeerBDL.h"
#include "model/shades/BuildingShade.h"
#include "model/building/Edificio.h"
#include "model/building/NombresEdificio.h"
#include "model/shades/Sombra.h"
#include "platform/Numeros.h"

#include <cmath>
#include <ostream>
#include <utility>

namespace {

// Fixed notation with six decimals, so 2.5 is written as 2.500000.
std::string fF(float v) { return plataforma::formatoC("%f", static_cast<double>(v)); }
// Seven significant digits right-aligned in 14 columns; seven digits hide the float rounding, so
// 0.7f is written as 0.7.
std::string g14(float v) { return plataforma::formatoC("%14.7g", static_cast<double>(v)); }

constexpr double kPi = 3.14159265;

}  // namespace

// Looks in both lists, since a name free in one may be borne in the other.
bool nombreSombraOcupado(const std::string& nombre) {
  return bdSombras::dameInstancia()->dameItem(nombre) != nullptr ||
         bdBuildingShades::dameInstancia()->dameItem(nombre) != nullptr;
}

// The new code is what the scene knows the shade by, so it is taken once here and stays the same
// through renames and redraws.
ObstaculoRectangular::ObstaculoRectangular(const std::string& nombre, std::uint8_t tipoCodigo)
    : Contenedor(nombre) {
  tipo = tipoCodigo;
  codigoUnico = static_cast<std::int32_t>(dameNuevoCodigo());
}

// The call names its class because virtual dispatch no longer reaches a derived override at this
// point.
ObstaculoRectangular::~ObstaculoRectangular() { ObstaculoRectangular::quitarDe3D(); }

// The notice goes out whether or not the outline was ever added, and nueva is left as it is.
void ObstaculoRectangular::quitarDe3D() { notificaciones::eliminado(*this, codigoUnico); }

bool ObstaculoRectangular::nombreOcupado(const std::string& texto) {
  return nombreSombraOcupado(texto);
}

// --- Attributes -------------------------------------------------------------------

namespace {

// An unchecked cast: the setters of kCampos that use it must be given an ObstaculoRectangular.
ObstaculoRectangular& obstaculo(ObjetoBase& o) { return static_cast<ObstaculoRectangular&>(o); }

}  // namespace

// Set as reals, the sizes keep their state as it was.
const campos::Tabla ObstaculoRectangular::kCampos{"ObstaculoRectangular", [] {
  using O = ObstaculoRectangular;
  // Ties a value to its state, range and default in one step; the state is kept out of the
  // attribute protocol here, and the separate "colorX" entry gives the one that is answered.
  auto r = [](const char* n, float O::*v, std::int32_t O::*e, float mn, float mx, float d) {
    return campos::real(n, v, e, mn, mx, d, campos::kFormaGPunto).sin(campos::kDameColor);
  };
  // The sizes replace the plain real setter with ponerTamano because a size needs a lower bound
  // above 0, while the position and the angles are stored as they come.
  return std::vector<campos::Campo>{
      campos::nombreObjeto("Nombre"),
      r("X", &O::x, &O::colorX, -500, 500, 0).con(campos::kPonReal).enRegistro("X").enUnidad("m"),
      r("Y", &O::y, &O::colorY, -500, 500, 0).con(campos::kPonReal).enRegistro("Y").enUnidad("m"),
      r("Z", &O::z, &O::colorZ, -500, 500, 0).con(campos::kPonReal).enRegistro("Z").enUnidad("m"),
      r("Altura", &O::altura, &O::colorAltura, 0, 500, 5)
          .alPonerReal([](ObjetoBase& o, float v) { obstaculo(o).ponerTamano(v, &O::altura, &O::colorAltura); })
          .enRegistro("HEIGHT")
          .enUnidad("m"),
      r("Anchura", &O::anchura, &O::colorAnchura, 0, 500, 5)
          .alPonerReal([](ObjetoBase& o, float v) { obstaculo(o).ponerTamano(v, &O::anchura, &O::colorAnchura); })
          .enRegistro("WIDTH")
          .enUnidad("m"),
      r("Inclinación", &O::inclinacion, &O::colorInclinacion, -360, 360, 90)
          .con(campos::kPonReal)
          .enRegistro("TILT")
          .enUnidad("°"),
      r("Azimuth", &O::azimut, &O::colorAzimut, -360, 360, 0).con(campos::kPonReal).enRegistro("AZIMUTH").enUnidad("°"),
      r("Reflexión", &O::reflexion, &O::colorReflexion, 0, 1, 0.7f).enRegistro("REFL"),
      r("Transmisión", &O::transmision, &O::colorTransmision, 0, 1, 0).enRegistro("TRAN"),
      campos::propio("colorX", campos::Tipo::Real).conEstado(&O::colorX)};
}(), nullptr, "BUILDING-SHADE FIXED-SHADE"};

// Compares the name with each entry in turn; the match is exact, accents included, and an unknown
// name gets the state of an entered value.
std::int32_t ObstaculoRectangular::dameEstadoFormulario(const std::string& n) const {
  using O = ObstaculoRectangular;
  static const std::pair<const char*, std::int32_t O::*> kEstados[] = {
      {"Nombre", &O::colorNombre},   {"X", &O::colorX},
      {"Y", &O::colorY},             {"Z", &O::colorZ},
      {"Altura", &O::colorAltura},   {"Anchura", &O::colorAnchura},
      {"Inclinación", &O::colorInclinacion}, {"Azimuth", &O::colorAzimut},
      {"Reflexión", &O::colorReflexion},     {"Transmisión", &O::colorTransmision}};
  for (const auto& [nombre, estado] : kEstados)
    if (n == nombre) return this->*estado;
  return ESTADO_ENTRADO;
}

void ObstaculoRectangular::ponerTamano(float v, float ObstaculoRectangular::*campo,
                                       std::int32_t ObstaculoRectangular::*estado) {
  // A size set as a number (a drawn shade) is more than nothing and at most
  // the engine's bound for a shade's side.
  const std::int32_t antes = this->*estado;
  // The bound of HEIGHT serves for the width too; 500 stands in when the key is not found.
  const clavesMotor::Clave* lado = clavesMotor::buscar(clavesMotor::Fichero::Entrada, "BUILDING-SHADE", "HEIGHT");
  const float maximo = lado ? static_cast<float>(lado->maximo.valor) : 500.0f;
  // The number goes through text so that it meets the same range check as a typed value; nine
  // significant digits bring a float back exactly.
  actualizarReal(this->*campo, this->*estado, plataforma::formatoC("%.9g", static_cast<double>(v)), 0.001f, maximo, 5);
  // The check may change the state, so the one from before the call is put back.
  this->*estado = antes;
}

void ObstaculoRectangular::cambiarNombre(const std::string& texto) {
  // The comparison with the current name comes first: the shade is itself in a list, so
  // nombreLibre would find its own name taken and show the message.
  if (texto == nombre || !nombreLibre(texto)) return;
  colorNombre = ESTADO_ENTRADO;
  ponNombre(texto);
}

// A shade not yet drawn has no labels in the scene to change, hence false with the argument
// untouched.
bool ObstaculoRectangular::etiquetasRenombrado(plataforma::EtiquetasEscena& etiquetas) const {
  if (nueva) return false;
  etiquetas = etiquetasEscena();
  return true;
}

plataforma::EtiquetasEscena ObstaculoRectangular::etiquetasEscena() const {
  return {"La planta", "El espacio", nombre, "NULL"};
}

// A name that nombreAdmitido refuses ends here without the name-in-use message; that one is kept
// for real duplicates.
bool ObstaculoRectangular::nombreLibre(const std::string& texto) {
  if (!nombreAdmitido(texto)) return false;
  if (!nombreSombraOcupado(texto)) return true;
  Error::dameInstancia()->mostrarNombreUtilizado(tipo, texto);
  return false;
}

// --- Geometry ---------------------------------------------------------------------

void ObstaculoRectangular::calcularRectangulo() {
  // The base runs from the corner along (-cos a, sin a) and the height rises along (dx, dy, dz).
  // With the corner at the origin, azimuth 0, tilt 90, width 5 and height 3, the corners are
  // (0,0,0), (-5,0,0), (-5,0,3) and (0,0,3). With tilt 0 the rectangle lies flat and its height
  // runs towards -y.
  const double a = azimut * kPi / 180.0;
  const double t = inclinacion * kPi / 180.0;
  const double W = anchura, H = altura;
  const double dx = -std::sin(a) * std::cos(t) * H, dy = -std::cos(a) * std::cos(t) * H,
               dz = std::sin(t) * H;
  const double x1 = x - std::cos(a) * W, y1 = y + std::sin(a) * W;
  coordenadas.redimensionar(4);
  // The corners follow the perimeter: both base corners, then the upper ones in reverse, so the
  // outline does not cross itself.
  coordenadas.ponPunto(0, x, y, z);
  coordenadas.ponPunto(1, static_cast<float>(x1), static_cast<float>(y1), z);
  coordenadas.ponPunto(2, static_cast<float>(x1 + dx), static_cast<float>(y1 + dy),
                       static_cast<float>(z + dz));
  coordenadas.ponPunto(3, static_cast<float>(x + dx), static_cast<float>(y + dy),
                       static_cast<float>(z + dz));
  mostrarEn3D();
}

void ObstaculoRectangular::mostrarEn3D(const std::string& planta) {
  notificaciones::Contorno contorno{tipo, {}, etiquetasEscena()};
  for (const auto& p : coordenadas.damePuntos()) contorno.puntos.push_back({p.x, p.y, p.z});
  if (!planta.empty()) contorno.etiquetas.planta = planta;
  // Cleared after the first notice, so later calls update the outline instead of adding a second
  // one under the same code.
  if (nueva) {
    notificaciones::anadido(*this, codigoUnico, contorno);
    nueva = false;
  } else {
    notificaciones::cambiado(*this, codigoUnico, contorno);
  }
}

// --- Records ----------------------------------------------------------------------

void ObstaculoRectangular::leerOptica(LeerBDL* l) {
  // The schedule names have no display state of their own; this local takes what leerTexto gives
  // and is dropped.
  std::int32_t estado = 0;
  leerTexto(l, "BULB-TRA ", horarioTransmision, estado);
  leerTexto(l, "BULB-REF ", horarioReflexion, estado);
  leerCampo(l, kCampos.de(&ObstaculoRectangular::transmision));
  leerCampo(l, kCampos.de(&ObstaculoRectangular::reflexion));
}

void ObstaculoRectangular::leerRectangulo(LeerBDL* l) {
  using O = ObstaculoRectangular;
  // The list fixes the reading order; each member pointer finds its table entry, which carries
  // keyword, range and state.
  for (float O::*v : {&O::x, &O::y, &O::z, &O::altura, &O::anchura, &O::inclinacion, &O::azimut})
    leerCampo(l, kCampos.de(v));
}

// The receiving stream must already hold the record's heading, and the caller closes the record.
void ObstaculoRectangular::escribirRectangulo(std::ostream& f) const {
  f << "      X        = " << fF(x) << "\n"
    << "      Y        = " << fF(y) << "\n"
    << "      Z        = " << fF(z) << "\n"
    << "      HEIGHT   = " << fF(altura) << "\n"
    << "      WIDTH    = " << fF(anchura) << "\n"
    << "      TILT     = " << fF(inclinacion) << "\n"
    << "      AZIMUTH  = " << fF(azimut) << "\n";
}

// The schedule names are put between quotes as they stand, and the two optical values use the
// shorter general format.
void ObstaculoRectangular::escribirOptica(std::ostream& f) const {
  f << "      BULB-TRA = \"" << horarioTransmision << "\"\n"
    << "      BULB-REF = \"" << horarioReflexion << "\"\n"
    << "      TRAN     = " << g14(transmision) << "\n"
    << "      REFL     = " << g14(reflexion) << "\n";
}

void ObstaculoRectangular::escribirFijo(std::ostream& f) const {
  float g = 0;
  Edificio::dameInstancia()->dameAtributoReal("Ángulo", g);
  // The sibling program expects the corner turned with this value of pi.
  const double P = static_cast<double>(3.14159f);
  // The corner is taken to polar form, theta being the angle from the +y axis towards +x. The
  // cases pick the quadrant and avoid dividing by a zero y. On the positive y axis and at the
  // origin theta stays 0, which is right for both.
  double theta = 0;
  if (x > 0 && y > 0) theta = std::atan(x / y);
  else if (x > 0 && y < 0) theta = P - std::atan(x / -y);
  else if (x < 0 && y < 0) theta = std::atan(x / y) + P;
  else if (x < 0 && y > 0) theta = 2 * P - std::atan(-x / y);
  else if (x == 0 && y < 0) theta = P;
  else if (y == 0 && x > 0) theta = 0.5 * P;
  else if (y == 0 && x < 0) theta = 1.5 * P;
  const double r = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y);
  const double rho = g * P / 180.0;
  // Adding rho turns the corner clockwise in plan: with a building angle of 90, (3, 4) has r = 5
  // and becomes about (4, -3).
  const float xRef = static_cast<float>(r * std::sin(theta + rho));
  const float yRef = static_cast<float>(r * std::cos(theta + rho));
  float A = g + azimut;
  // One full turn at most is taken off or added: 300 + 100 gives 40, and 360 itself is left alone.
  if (A > 360) A -= 360;
  else if (A < 0) A += 360;
  f << "\"" << nombre << "\" = FIXED-SHADE\n"
    << "      X-REF        = " << fF(xRef) << "\n"
    << "      Y-REF        = " << fF(yRef) << "\n"
    << "      Z-REF        = " << fF(z) << "\n"
    << "      HEIGHT   = " << fF(altura) << "\n"
    << "      WIDTH    = " << fF(anchura) << "\n"
    << "      AZIMUTH  = " << fF(A) << "\n"
    << "      TILT     = " << fF(inclinacion) << "\n"
    << "    ..\n";
}
