/*
 * Handles the auxiliary lines of a project: their plan and space geometry, snapping and splitting,
 * their AUX-LINE records and their traces in the 3D scene. The free functions in geometriaLineas
 * do the plan tests, and Linea applies them to its two ends, inicio and fin. Splitting shortens a
 * line in place and adds the remainder to the same list as a new line. Scene calls identify a line
 * by codigoUnico, with actor_ and esferasVisibles_ recording what is currently shown.
 * leerLineasProyecto fills the list from a file, reading each line before drawing it.
 */
#include "model/shades/Linea.h"

#include "core/ObjetosProyecto.h"

#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/RadioSeleccion.h"
#include "model/project/Defectos.h"
#include "core/Notificaciones.h"
#include "platform/Numeros.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace geometriaLineas {

// Returns the squared distance from p to the segment a–b. The point c is held to the segment but t
// is not, so callers can tell when p lies past an end. With a = (0,0,0), b = (10,0,0) and p =
// (12,3,0), t is 1.2, c is b and the result is 4 + 9 = 13. A segment of no length gives t = 0 and
// c = a.
double distancia2(const PuntoLinea& p, const PuntoLinea& a, const PuntoLinea& b, double& t,
                  PuntoLinea& c) {
  const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  const double l2 = dx * dx + dy * dy + dz * dz;
  t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / l2 : 0.0;
  if (t < 0) c = a;
  else if (t > 1) c = b;
  else
    c = {static_cast<float>(a.x + t * dx), static_cast<float>(a.y + t * dy),
         static_cast<float>(a.z + t * dz)};
  const double ex = p.x - c.x, ey = p.y - c.y, ez = p.z - c.z;
  return ex * ex + ey * ey + ez * ez;
}

// Works in plan, with heights dropped. Besides the distance, t may overrun the ends by at most a
// tenth of the length: on a segment from (0,0) to (10,0) with r = 2, the point (11.5,0) is only
// 1.5 away but has t = 1.15 and is refused.
bool cerca(const PuntoLinea& p, const PuntoLinea& a, const PuntoLinea& b, float r) {
  const PuntoLinea q{p.x, p.y, 0}, a0{a.x, a.y, 0}, b0{b.x, b.y, 0};
  double t = 0;
  PuntoLinea c;
  const double d2 = distancia2(q, a0, b0, t, c);
  if (t > 1.1 || t < -0.1 || d2 >= static_cast<double>(r) * r) return false;
  return std::min(a.x, b.x) - r < p.x && p.x < std::max(a.x, b.x) + r &&
         std::min(a.y, b.y) - r < p.y && p.y < std::max(a.y, b.y) + r;
}

bool cruce(const PuntoLinea& s, const PuntoLinea& e, const PuntoLinea& a, const PuntoLinea& b,
           PuntoLinea& x) {
  if ((s.x == e.x && s.y == e.y) || (a.x == b.x && a.y == b.y)) return false;
  const double ax = a.x, ay = a.y, bx = b.x, by = b.y;
  // A line of constant x has no slope, so each such case is solved apart before the slopes are
  // divided out.
  if (s.x - e.x == 0) {
    if (ax - bx == 0) return false;
    const double m = (by - ay) / (bx - ax);
    x.x = s.x;
    x.y = static_cast<float>(m * s.x + (ay - ax * m));
    return true;
  }
  const double m1 = (static_cast<double>(e.y) - s.y) / (static_cast<double>(e.x) - s.x);
  const double c1 = s.y - s.x * m1;
  if (ax - bx == 0) {
    x.x = a.x;
    x.y = static_cast<float>(m1 * ax + c1);
    return true;
  }
  const double m2 = (by - ay) / (bx - ax), c2 = ay - ax * m2;
  if (std::fabs(m2 - m1) < 1e-6) return false;
  // For y = x and y = 4 - x, m1 = 1, c1 = 0, m2 = -1 and c2 = 4, giving x = 4 / 2 = 2 and y = -4 /
  // 2 + 4 = 2.
  x.x = static_cast<float>((c2 - c1) / (m1 - m2));
  x.y = static_cast<float>((c2 - c1) * m2 / (m1 - m2) + c2);
  return true;
}

float radioAjuste() { return Defectos::dameInstancia()->Radio; }

} // namespace geometriaLineas

namespace {

using namespace geometriaLineas;

constexpr plataforma::ColorEscena kColorLinea{0.729f, 0.957f, 0.945f};
constexpr plataforma::ColorEscena kColorCubierta{1.0f, 0.2f, 0.2f};
constexpr plataforma::ColorEscena kRojo{1.0f, 0.0f, 0.0f};
constexpr float kRadioTubo = 0.1f;

plataforma::PuntoEscena enEscena(const PuntoLinea& p) { return {p.x, p.y, p.z}; }

double distancia3D(const PuntoLinea& a, const PuntoLinea& b) {
  return std::sqrt(std::pow(a.x - b.x, 2.0) + std::pow(a.y - b.y, 2.0) + std::pow(a.z - b.z, 2.0));
}

// Parameters along p0–p1 and q0–q1 of the points of closest approach of the
// two lines; false for parallel lines (or a segment of no length).
bool aproximacion(const PuntoLinea& p0, const PuntoLinea& p1, const PuntoLinea& q0,
                  const PuntoLinea& q1, double& u, double& v) {
  const double d1[3] = {p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
  const double d2[3] = {q1.x - q0.x, q1.y - q0.y, q1.z - q0.z};
  const double w[3] = {p0.x - q0.x, p0.y - q0.y, p0.z - q0.z};
  auto punto = [](const double* m, const double* n) { return m[0] * n[0] + m[1] * n[1] + m[2] * n[2]; };
  const double a = punto(d1, d1), b = punto(d1, d2), c = punto(d2, d2);
  const double d = punto(d1, w), e = punto(d2, w);
  const double den = a * c - b * b;
  // den equals a * c times the squared sine of the angle between the lines, so scaling the limit
  // by a * c makes the parallel test independent of their lengths.
  if (a == 0 || c == 0 || den <= 1e-12 * a * c) return false;
  // u and v are not limited to 0..1; the caller checks that. For (0,0,0)–(10,0,0) against
  // (5,-5,0)–(5,5,0), a = c = 100, b = 0, d = -50 and e = 50, so u = v = 5000 / 10000 = 0.5.
  u = (b * e - c * d) / den;
  v = (a * e - b * d) / den;
  return true;
}

}  // namespace

// --- Linea ------------------------------------------------------------------------

Linea::Linea(const std::string& n) : Contenedor(n) {
  tipo = TIPO;
  codigoUnico = static_cast<std::int32_t>(dameNuevoCodigo());
}

// The scene's trace and spheres are keyed by codigoUnico, so they are withdrawn here, while the
// code is still known.
Linea::~Linea() { eliminarDeVista(); }

void Linea::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<Linea>(n); });
}

namespace {

// A coordinate of one end.
template <PuntoLinea Linea::*P, float PuntoLinea::*C>
campos::Campo coordenada(const char* nombre) {
  campos::Campo c = campos::propio(nombre, campos::Tipo::Real).con(campos::kDameReal | campos::kPonReal);
  // Returns a reference, so one accessor serves both reading and writing. P picks the end and C
  // the coordinate: "X1" reaches fin.x. The cast requires that the object really is a Linea.
  c.real.funcion = [](ObjetoBase& o, const char*) -> float& { return static_cast<Linea&>(o).*P.*C; };
  return c;
}

}  // namespace

// The flags differ by field: "Nombre" cannot be set through this table, and "Tipo" can be set but
// not read as an integer.
const campos::Tabla Linea::kCampos{
    "Linea",
    {campos::nombreObjeto("Nombre").sin(campos::kPonTexto),
     coordenada<&Linea::inicio, &PuntoLinea::x>("X0"), coordenada<&Linea::inicio, &PuntoLinea::y>("Y0"),
     coordenada<&Linea::inicio, &PuntoLinea::z>("Z0"), coordenada<&Linea::fin, &PuntoLinea::x>("X1"),
     coordenada<&Linea::fin, &PuntoLinea::y>("Y1"), coordenada<&Linea::fin, &PuntoLinea::z>("Z1"),
     campos::entero("Tipo", &Linea::tipoLinea).sin(campos::kDameEntero).con(campos::kPonEntero)}};

void Linea::leerBDL(LeerBDL* l) {
  std::int32_t estado = 0;
  leerEntero(l, "TYPE ", &tipoLinea, &estado);
  leerReal(l, "X0 ", &inicio.x, &estado);
  leerReal(l, "Y0 ", &inicio.y, &estado);
  leerReal(l, "Z0 ", &inicio.z, &estado);
  leerReal(l, "X1 ", &fin.x, &estado);
  leerReal(l, "Y1 ", &fin.y, &estado);
  leerReal(l, "Z1 ", &fin.z, &estado);
  leerTexto(l, "OWNERF", nombrePlanta, estado);
  leerTexto(l, "OWNERS", nombreEspacio, estado);
  enConstruccion = false;
}

void Linea::escribirBDL(std::ostream& f) {
  // "%f" keeps six decimals, so anything finer in a coordinate is lost on saving.
  auto real = [](float v) { return plataforma::formatoC("%f", static_cast<double>(v)); };
  f << "\"" << nombre << "\" = AUX-LINE\n"
    << "           TYPE = " << tipoLinea << "\n"
    << "           X0   = " << real(inicio.x) << "\n"
    << "           Y0   = " << real(inicio.y) << "\n"
    << "           Z0   = " << real(inicio.z) << "\n"
    << "           X1   = " << real(fin.x) << "\n"
    << "           Y1   = " << real(fin.y) << "\n"
    << "           Z1   = " << real(fin.z) << "\n"
    << "           OWNERF = \"" << nombrePlanta << "\"\n"
    << "           OWNERS = \"" << nombreEspacio << "\"\n"
    << "           ..\n";
}

bool Linea::estaCerca(const PuntoLinea& p) const { return cerca(p, inicio, fin, radioSeleccion()); }

bool Linea::ajustarExtremos(const PuntoLinea& a, const PuntoLinea& b, PuntoLinea& x) {
  // Both points are brought to the height of this line's start, so the height at which a and b
  // were given does not count in the snapping.
  const PuntoLinea sa{a.x, a.y, inicio.z}, sb{b.x, b.y, inicio.z};
  const double r = radioAjuste();
  double t0 = 0, t1 = 0;
  PuntoLinea c0, c1;
  const double d0 = distancia2(inicio, sa, sb, t0, c0);
  const double d1 = distancia2(fin, sa, sb, t1, c1);
  // Only a free end moves, and once snapped it is kAjustado and stays put in later calls. The
  // limits on t refuse an end that lies past a or b, even when it is within the radius of that
  // point.
  if (estado0 == kLibre && d0 < r * r && t0 >= 0 && t0 <= 1) {
    inicio.x = c0.x;
    inicio.y = c0.y;
    estado0 = kAjustado;
  }
  if (estado1 == kLibre && d1 < r * r && t1 >= 0 && t1 <= 1) {
    fin.x = c1.x;
    fin.y = c1.y;
    estado1 = kAjustado;
  }
  // Computed after the snapping, from the moved ends. The result tells whether the two infinite
  // lines cross, not whether an end was snapped.
  return cruce(inicio, fin, a, b, x);
}

// Distances are measured in plan, and the start wins when both ends are in range. The pointer
// leads into this line, so writing through it moves the end, and it is valid only while the line
// exists.
PuntoLinea* Linea::dameExtremoCercano(float x, float y) {
  const double r = radioSeleccion();
  if (std::hypot(x - inicio.x, y - inicio.y) <= r) return &inicio;
  if (std::hypot(x - fin.x, y - fin.y) <= r) return &fin;
  return nullptr;
}

// This line keeps inicio–corte and the new one takes corte–fin: a line from 0 to 10 cut at 4
// becomes 0–4 and 4–10. If the piece cannot be created, null is returned and this line is
// unchanged.
Linea* Linea::partirEn(Contenedor& lista, const PuntoLinea& corte) {
  const std::string nuevo = lista.crearHijo("Linea", TIPO);
  auto* pieza = dynamic_cast<Linea*>(lista.buscarPorNombre(nuevo));
  if (!pieza) return nullptr;
  pieza->inicio = corte;
  pieza->estado0 = kPartido;
  pieza->enConstruccion = false;
  // The old end and its state must be copied before fin and estado1 are overwritten below, or the
  // piece would have no length.
  pieza->fin = fin;
  pieza->estado1 = estado1;
  fin = corte;
  estado1 = kPartido;
  pieza->tipoLinea = tipoLinea;
  pieza->nombrePlanta = nombrePlanta;
  // The new segment of a line drawn in the 3D view is drawn at once; those
  // of a line of the plan editor get theirs at the next rebuild.
  if (actor_) pieza->construirActor();
  return pieza;
}

void Linea::partirEnIntersecciones() {
  auto* lista = dynamic_cast<Contenedor*>(padre);
  if (!lista) return;
  std::vector<std::string> nombres;
  lista->dameNombresHijos(nombres);
  std::erase(nombres, nombre);
  // Runs by index because names are appended inside the loop, which may move the vector's storage.
  // Lines are looked up again by name, as splitting adds children to the list.
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    auto* otra = dynamic_cast<Linea*>(lista->buscarPorNombre(nombres[i]));
    if (!otra || otra == this || otra->tipoLinea != tipoLinea || otra->nombrePlanta != nombrePlanta)
      continue;
    double u = 0, v = 0;
    if (!aproximacion(inicio, fin, otra->inicio, otra->fin, u, v)) continue;
    if (u < 0 || u > 1 || v < 0 || v > 1 || v <= 0.001) continue;
    const PuntoLinea corte{static_cast<float>(inicio.x + u * (fin.x - inicio.x)),
                           static_cast<float>(inicio.y + u * (fin.y - inicio.y)),
                           static_cast<float>(inicio.z + u * (fin.z - inicio.z))};
    // The line crossed, or met by one of this line's ends, inside its
    // length is split there too when the two really meet: both then share
    // an end.  Its earlier crossings were split when it was drawn.
    const PuntoLinea enLaOtra{static_cast<float>(otra->inicio.x + v * (otra->fin.x - otra->inicio.x)),
                              static_cast<float>(otra->inicio.y + v * (otra->fin.y - otra->inicio.y)),
                              static_cast<float>(otra->inicio.z + v * (otra->fin.z - otra->inicio.z))};
    // Here 0.001 is a distance. The first test rules out lines that pass above or below each
    // other; the second avoids cutting off a piece of almost no length at the other line's end.
    if (distancia3D(corte, enLaOtra) < 0.001 && distancia3D(corte, otra->fin) >= 0.001) {
      if (!otra->partirEn(*lista, corte)) return;
      otra->reconstruirActor();
    }
    // A crossing at this line's start splits nothing of it; one at its own
    // end (a T-junction) neither, and the other lines are still examined.
    if (u <= 0.001 || distancia3D(corte, fin) < 0.001) continue;
    Linea* pieza = partirEn(*lista, corte);
    if (!pieza) return;
    nombres.push_back(pieza->dameNombre());
    // The piece looks after the crossings beyond the cut while this loop goes on with the
    // shortened line. With crossings at 3 and 7 on a line from 0 to 10, cutting at 3 first leaves
    // 0–3 here, and the recursion cuts 3–10 at 7. When this loop reaches the line at 7, u is 7 / 3
    // and it is skipped.
    pieza->partirEnIntersecciones();
  }
}

// --- Traces -------------------------------------------------------------------------

void Linea::construirActor() {
  notificaciones::trazo(codigoUnico, {enEscena(inicio), enEscena(fin)}, kRadioTubo,
                                     0.99f * radioAjuste(),
                                     tipoLinea == 1 ? kColorCubierta : kColorLinea);
  actor_ = true;
}

void Linea::reconstruirActor() {
  if (actor_) construirActor();
}

void Linea::crearActor() {
  // Sends the start point alone, whereas construirActor sends both ends. A line of type 1 also
  // takes a different colour here, kRojo in place of kColorCubierta.
  notificaciones::trazo(codigoUnico, {enEscena(inicio)}, kRadioTubo,
                                     0.99f * radioAjuste(), tipoLinea == 1 ? kRojo : kColorLinea);
  actor_ = true;
}

void Linea::quitarActor() {
  // The flag makes a repeated call harmless, so eliminarDeVista may run before the destructor runs
  // it again.
  if (!actor_) return;
  notificaciones::quitarTrazo(codigoUnico);
  actor_ = false;
}

void Linea::ocultar() {
  // Leaves actor_ set, unlike quitarActor, so that mostrar can bring the same trace back.
  if (actor_) notificaciones::ocultarTrazo(codigoUnico);
}

void Linea::mostrar() {
  if (actor_) notificaciones::mostrarTrazo(codigoUnico);
}

void Linea::crearEsferas(float radio) {
  notificaciones::esferas(codigoUnico, {enEscena(inicio), enEscena(fin)}, radio, kRojo);
  esferasVisibles_ = true;
}

void Linea::quitarEsferas() {
  if (!esferasVisibles_) return;
  notificaciones::quitarEsferas(codigoUnico);
  esferasVisibles_ = false;
}

void Linea::eliminarDeVista() {
  quitarActor();
  quitarEsferas();
}

// --- bdLineas -------------------------------------------------------------------------


bdLineas::bdLineas() : bdLibreria("ListaLineas", kUsuario) {}

bdLineas::~bdLineas() {
  ObjetosProyecto::actual().olvidar<bdLineas>(this);
}

bdLineas* bdLineas::dameInstancia() {
  return ObjetosProyecto::actual().obtener<bdLineas>([] { return new bdLineas(); });
}

void bdLineas::dameAtributoTexto(const std::string& a, std::string& v) {
  // For other attribute names v keeps the caller's value.
  if (a == "Nombre") v = nombre;
}

void bdLineas::escribirBDL(std::ostream& f) {
  f << "$ -----------------------------------\n"
    << "$         Lineas Auxiliares\n"
    << "$ -----------------------------------\n"
    << "$\n";
  for (ObjetoBase* l : hijos) l->escribirBDL(f);
}

void bdLineas::destruirInstancia() {
  // The lines go first, while the list still exists. The comparison then limits destruir to the
  // registered list; as that is this very object, no member may be used after the call.
  vaciar();
  if (ObjetosProyecto::actual().existente<bdLineas>() == this) ObjetosProyecto::actual().destruir<bdLineas>();
}

void bdLineas::construirActores() {
  // Redraws only lines that already have a trace; the rest stay undrawn.
  for (ObjetoBase* l : hijos)
    if (auto* linea = dynamic_cast<Linea*>(l)) linea->reconstruirActor();
}

void leerLineasProyecto(LeerBDL& lector) {
  bdLineas* lista = bdLineas::dameInstancia();
  for (const std::string& nombre : lector.dameNombres("AUX-LINE")) {
    // The list returns the name it gave the line. The line is then found by dado, while its record
    // is still looked up by nombre, the name in the file.
    const std::string dado = lista->crearHijoNombre(nombre, Linea::TIPO, false);
    auto* linea = dynamic_cast<Linea*>(lista->dameItem(dado));
    if (!linea) continue;
    bool encontrado = true;
    LeerBDL registro(lector, "AUX-LINE", nombre, encontrado);
    if (!encontrado || !registro.tieneTexto()) {
      FicheroLog::dameInstancia()->anadirError(Linea::TIPO, nombre + " no se ha podido cargar.");
      continue;
    }
    // Read before drawn, because construirActor takes the ends and the type from the fields filled
    // here.
    linea->leerBDL(&registro);
    linea->construirActor();
  }
}
