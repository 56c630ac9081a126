/*
 * Carries out the by-name attribute operations that the tables describe, and writes, copies and
 * checks objects through the same entries. An operation first asks whether the entry answers it,
 * then prefers the entry's own function, and only then uses the standard behaviour for its type.
 * Each table enters itself in a shared registry when built, which lets campoDe tell a name of
 * another kind from one that no table holds. Values refused during reading collect in a separate
 * list until the file's reader takes them.
 */
#include "core/Campos.h"

#include <mutex>
#include <ostream>
#include <set>

#include "core/Formato.h"
#include "core/ObjetoBase.h"
#include "platform/FallosPrograma.h"
#include "platform/Numeros.h"

namespace campos {
namespace {

// The names that some table holds.
struct Conocidos {
  // Guards both containers below.
  std::mutex cerrojo;
  // The transparent comparison lets nombreConocido search with a string_view without building a
  // string.
  std::set<std::string, std::less<>> nombres;
  // Plain pointers that are never taken out again, so a table has to live as long as the registry
  // is used.
  std::vector<const Tabla*> tablas;
};

Conocidos& conocidos() {
  // Built on first call, because tables of other source files register during static
  // initialisation, whose order between files is not fixed.
  static Conocidos c;
  return c;
}

std::vector<std::string>& rechazos() {
  // No lock protects this list, so noting and taking refusals belong on one thread.
  static std::vector<std::string> v;
  return v;
}

}  // namespace

// --- The operations ----------------------------------------------------------------

std::string Campo::textoDe(double v) const {
  switch (forma) {
    case kGeneral: return Formato::general(v);
    // The fraction is cut off, not rounded.
    case kDecimal: return std::to_string(static_cast<long long>(v));
    case kFormaG: return Formato::formatoG(v);
    case kFormaGPunto: return plataforma::formatoC("%g", v);
    // Back to float first: the shortest text is sought for the stored float, whereas 0.1f seen as
    // a double would need digits such as 0.10000000149.
    case kCorto: return plataforma::formatoCorto(static_cast<float>(v));
    // Undoes sinMenosCero: two decimals are coded as -10 - 2 = -12, and -10 - (-12) gives 2 again.
    // The named forms stop at -5, so the two ranges never meet.
    default: return forma <= sinMenosCero(0) ? plataforma::formatoDecimales(v, -10 - forma) : Formato::decimales(v, forma);
  }
}

std::string Campo::inicioLinea(int sangria, int ancho) const {
  // A line start of the kind's own is used whole; indentation and width are ignored.
  if (inicio) return inicio;
  const std::string k = clave ? clave : "";
  const std::size_t a = static_cast<std::size_t>(ancho > 0 ? ancho : 0);
  // "HEIGHT" with a width of 14 gets 8 blanks, which lines up the equals signs; a key of 14
  // characters or more still gets one.
  const std::size_t relleno = k.size() < a ? a - k.size() : 1;
  return std::string(static_cast<std::size_t>(sangria > 0 ? sangria : 0), ' ') + k + std::string(relleno, ' ') + "= ";
}

void Campo::dameTexto(ObjetoBase& o, std::string& v) const {
  // When the entry does not answer, v keeps what the caller put in it. A set bit promises a
  // matching accessor or function, since the standard path uses the accessor without testing it.
  if (!responde_(kDameTexto)) return;
  if (daTexto) return daTexto(o, v);
  switch (tipo) {
    case Tipo::Real: v = textoDe(static_cast<double>(real.de(o, nombre))); break;
    case Tipo::Entero: v = textoDe(entero.de(o, nombre)); break;
    case Tipo::Texto: v = esNombre ? o.dameNombre() : texto.de(o, nombre); break;
    case Tipo::Logico:
    case Tipo::Lista: break;
  }
}

void Campo::dameReal(ObjetoBase& o, float& v) const {
  if (!responde_(kDameReal)) return;
  if (daReal) return daReal(o, v);
  // An integer entry serves as a real too, but only if its bit was added, as the entero builders
  // do not set kDameReal.
  if (tipo == Tipo::Real) v = real.de(o, nombre);
  else if (tipo == Tipo::Entero) v = static_cast<float>(entero.de(o, nombre));
}

void Campo::dameEntero(ObjetoBase& o, int& v) const {
  if (!responde_(kDameEntero)) return;
  if (daEntero) return daEntero(o, v);
  if (tipo == Tipo::Entero) v = entero.de(o, nombre);
}

void Campo::dameLogico(ObjetoBase& o, bool& v) const {
  if (!responde_(kDameLogico)) return;
  if (daLogico) return daLogico(o, v);
  if (tipo == Tipo::Logico) v = logico.de(o, nombre);
}

void Campo::dameColor(ObjetoBase& o, int& v) const {
  if (!responde_(kDameColor)) return;
  if (daColor) return daColor(o, v);
  if (estado) v = estado.de(o, nombre);
}

void Campo::dameLista(ObjetoBase& o, std::vector<std::string>& v) const {
  // Lists have no standard storage, so both the bit and a function are needed.
  if (responde_(kDameLista) && daLista) daLista(o, v);
}

void Campo::ponTexto(ObjetoBase& o, const std::string& v) const {
  if (!responde_(kPonTexto)) return;
  if (poneTexto) return poneTexto(o, v);
  // A throwaway state for entries that keep none, so that the conversions below have something to
  // refer to.
  std::int32_t sinEstado = ESTADO_DEFECTO;
  std::int32_t& e = estado ? estado.de(o, nombre) : sinEstado;
  switch (tipo) {
    case Tipo::Real:
      if (conRango) o.actualizarReal(real.de(o, nombre), e, v, minimo, maximo, defecto);
      break;
    case Tipo::Entero:
      // The limits are kept as float, which holds every whole number only up to 16,777,216; larger
      // ones may be rounded before this cast.
      if (conRango)
        o.actualizarEntero(entero.de(o, nombre), e, v, static_cast<std::int32_t>(minimo),
                           static_cast<std::int32_t>(maximo), static_cast<std::int32_t>(defecto));
      break;
    case Tipo::Texto:
      if (esNombre) {
        // The name is reached only through its getter and setter, so the conversion works on a
        // copy that is then handed to ponNombre.
        std::string n = o.dameNombre();
        if (textoDefecto) o.actualizarTexto(n, e, v, textoDefecto);
        else n = v;
        o.ponNombre(n);
      } else if (textoDefecto) {
        o.actualizarTexto(texto.de(o, nombre), e, v, textoDefecto);
      } else {
        texto.de(o, nombre) = v;
      }
      break;
    case Tipo::Logico:
    case Tipo::Lista: break;
  }
}

void Campo::ponReal(ObjetoBase& o, float v) const {
  if (!responde_(kPonReal)) return;
  if (poneReal) return poneReal(o, v);
  // Stored directly: neither the range nor the state is touched, unlike in ponTexto.
  if (tipo == Tipo::Real) real.de(o, nombre) = v;
}

void Campo::ponEntero(ObjetoBase& o, int v) const {
  if (!responde_(kPonEntero)) return;
  if (poneEntero) return poneEntero(o, v);
  if (tipo == Tipo::Entero) entero.de(o, nombre) = v;
}

void Campo::ponLogico(ObjetoBase& o, bool v) const {
  if (!responde_(kPonLogico)) return;
  if (poneLogico) return poneLogico(o, v);
  if (tipo == Tipo::Logico) logico.de(o, nombre) = v;
}

void Campo::ponLista(ObjetoBase& o, const std::vector<std::string>& v) const {
  if (responde_(kPonLista) && poneLista) poneLista(o, v);
}

// --- Entries ---------------------------------------------------------------------------

Campo real(const char* nombre, Acceso<float>::Funcion valor, Acceso<std::int32_t>::Funcion estado,
           float minimo, float maximo, float defecto, int forma) {
  Campo c;
  c.nombre = nombre;
  c.tipo = Tipo::Real;
  // Only the function is set, so Tabla::de, which compares member pointers, does not find this
  // entry.
  c.real.funcion = valor;
  c.estado.funcion = estado;
  c.minimo = minimo;
  c.maximo = maximo;
  c.defecto = defecto;
  c.conRango = true;
  c.forma = forma;
  c.responde = kDameTexto | kDameReal | kDameColor | kPonTexto;
  return c;
}

Campo texto(const char* nombre, Acceso<std::string>::Funcion valor, Acceso<std::int32_t>::Funcion estado,
            const char* porDefecto) {
  Campo c;
  c.nombre = nombre;
  c.tipo = Tipo::Texto;
  c.texto.funcion = valor;
  c.estado.funcion = estado;
  c.textoDefecto = porDefecto;
  c.responde = kDameTexto | kDameColor | kPonTexto;
  return c;
}

Campo nombreObjeto(const char* nombre) {
  Campo c;
  c.nombre = nombre;
  c.tipo = Tipo::Texto;
  c.esNombre = true;
  c.responde = kDameTexto | kPonTexto;
  return c;
}

Campo propio(const char* nombre, Tipo tipo) {
  Campo c;
  c.nombre = nombre;
  c.tipo = tipo;
  // With no bits set the entry answers nothing until alDar..., alPoner... or con adds them.
  return c;
}

// --- Tables ------------------------------------------------------------------------------

Tabla::Tabla(const char* clase, std::vector<Campo> campos, const Tabla* base, const char* registros)
    : clase_(clase), campos_(std::move(campos)), base_(base), registros_(registros) {
  Conocidos& c = conocidos();
  std::lock_guard<std::mutex> cierre(c.cerrojo);
  // Reads campos_, since the parameter campos has already been moved from. Entries without a name
  // serve records only and are not registered.
  for (const Campo& campo : campos_)
    if (campo.nombre) c.nombres.emplace(campo.nombre);
  c.tablas.push_back(this);
}

std::vector<const Tabla*> tablas() {
  Conocidos& c = conocidos();
  std::lock_guard<std::mutex> cierre(c.cerrojo);
  // Returns a copy, so the caller can walk it without holding the lock.
  return c.tablas;
}

const Campo* Tabla::buscar(std::string_view nombre) const {
  // The kind's own entries come before its base's, so an entry here hides one of the same name
  // further down the chain.
  for (const Tabla* t = this; t; t = t->base_)
    for (const Campo& c : t->campos_)
      if (c.nombre && nombre == c.nombre) return &c;
  return nullptr;
}

const Campo& Tabla::sinMiembro() const {
  // A single shared entry with no bits set, so the caller gets a valid reference whose by-name
  // operations do nothing.
  static const Campo ninguno = propio("", Tipo::Real);
  plataforma::avisarFalloPrograma(std::string("a member of a ") + clase_ + " that no entry of its table keeps");
  return ninguno;
}

// --- The records' values through the tables ---------------------------------------------

void escribirCampos(std::ostream& f, ObjetoBase& o, const Tabla& t, int sangria) {
  // Only this table's entries are covered; those of a base table need a call of their own.
  for (const Campo& c : t.dameCampos()) {
    if (!c.clave || c.escritura == Campo::Escritura::DelTipo) continue;
    // A SiDado entry without a state counts as not given and is skipped.
    if (c.escritura == Campo::Escritura::SiDado && (!c.estado || c.estado.de(o, c.nombre) == ESTADO_DEFECTO))
      continue;
    escribirCampo(f, o, c, sangria);
  }
}

void escribirCampo(std::ostream& f, ObjetoBase& o, const Campo& c, int sangria) {
  // Neither the key, the writer nor the responde bits are checked here; the entry must have the
  // accessor of its type.
  switch (c.tipo) {
    case Tipo::Real:
      // Seven significant digits, right-aligned in 14 characters: 2.5 comes out after 11 blanks.
      f << c.inicioLinea(sangria) << plataforma::formatoC("%14.7g", static_cast<double>(c.real.de(o, c.nombre)))
        << "\n";
      break;
    case Tipo::Entero: f << c.inicioLinea(sangria) << c.entero.de(o, c.nombre) << "\n"; break;
    case Tipo::Texto: {
      const std::string& t = c.esNombre ? o.dameNombre() : c.texto.de(o, c.nombre);
      if (c.palabra) f << c.inicioLinea(sangria) << t << "\n";
      else f << c.inicioLinea(sangria) << '"' << t << "\"\n";
      break;
    }
    case Tipo::Logico: f << c.inicioLinea(sangria) << (c.logico.de(o, c.nombre) ? 1 : 0) << "\n"; break;
    case Tipo::Lista: break;
  }
}

void copiarCampos(ObjetoBase& destino, ObjetoBase& origen, const Tabla& t, bool conEstados) {
  for (const Campo& c : t.dameCampos()) {
    // The destination keeps its own name.
    if (c.esNombre) continue;
    bool copiado = true;
    // The getter of origen writes straight into the field of destino, which is why an unanswered
    // name leaves the old value there. The accessors are applied to destino, so it must be of a
    // kind that the table fits.
    if (c.tipo == Tipo::Real && c.real) origen.dameAtributoReal(c.nombre, c.real.de(destino, c.nombre));
    else if (c.tipo == Tipo::Entero && c.entero) origen.dameAtributoEntero(c.nombre, c.entero.de(destino, c.nombre));
    else if (c.tipo == Tipo::Texto && c.texto) origen.dameAtributoTexto(c.nombre, c.texto.de(destino, c.nombre));
    else copiado = false;
    if (copiado && conEstados && c.estado) {
      // Starts from the state destino already has, so that an unanswered request writes the same
      // state back.
      int e = c.estado.de(destino, c.nombre);
      origen.dameColorAtributo(c.nombre, e);
      c.estado.de(destino, c.nombre) = e;
    }
  }
}

void valoresRechazados(ObjetoBase& o, std::vector<std::string>& atributos) {
  std::vector<const Tabla*> tablas;
  // Inserting at the front turns the chain round, from derived-to-base into base-first order.
  for (const Tabla* t = o.dameCampos(); t; t = t->dameBase()) tablas.insert(tablas.begin(), t);
  for (const Tabla* t : tablas)
    for (const Campo& c : t->dameCampos())
      if ((c.tipo == Tipo::Real || c.tipo == Tipo::Entero) && c.estado && c.estado.de(o, c.nombre) == ESTADO_ERRONEO)
        atributos.push_back(c.nombre);
}

bool nombreConocido(std::string_view nombre) {
  Conocidos& c = conocidos();
  std::lock_guard<std::mutex> cierre(c.cerrojo);
  return c.nombres.find(nombre) != c.nombres.end();
}

const Campo* campoDe(const ObjetoBase& o, std::string_view nombre) {
  const Tabla* t = o.dameCampos();
  // Without a table the answer is null and nothing is reported, whatever the name.
  if (!t) return nullptr;
  if (const Campo* c = t->buscar(nombre)) return c;
  // A name held by some other kind's table is an ordinary miss and stays silent; only a name found
  // in no table is reported.
  if (!nombreConocido(nombre))
    plataforma::avisarFalloPrograma(std::string("attribute \"") + std::string(nombre) +
                                    "\" asked of a " + t->dameClase() + ": no kind has it");
  return nullptr;
}

// --- Values refused while a file is read -----------------------------------------------

void anotarRechazo(const std::string& linea) { rechazos().push_back(linea); }

std::vector<std::string> tomarRechazos() {
  std::vector<std::string> v;
  // The swap hands over the lines and empties the list in one step, so refusals from one file do
  // not turn up with the next.
  v.swap(rechazos());
  return v;
}

}  // namespace campos
