#pragma once
// The attributes of a kind as a table: each attribute's Spanish display
// name, the type of its value, where the value and its display state are
// kept, the range and fallback of its text setter, the text form of its
// getter, and which of the by-name operations answer it.  ObjetoBase's
// attribute getters and setters answer from the table of the object's kind
// (ObjetoBase::dameCampos); a kind's table goes on in the table of its base
// kind.  The few attributes that behave in a way of their own carry that
// operation as a function of the entry.
//
// A name that the object's table does not hold changes nothing, as for a
// kind that does not answer it; a name that no table of any kind holds is a
// fault of the caller (a misspelt name), told through
// plataforma::avisarFalloPrograma.
//
// The readers of the records take a number through its field's range as
// well (ObjetoBase::leerCampo): a value outside it is refused as a typed one
// would be, and noted for the message that the file's reader shows once.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class ObjetoBase;

namespace campos {

enum class Tipo : std::uint8_t { Real, Entero, Texto, Logico, Lista };

// The by-name operations, as bits of Campo::responde.
enum Operacion : std::uint16_t {
  kDameTexto = 1 << 0,
  kDameReal = 1 << 1,
  kDameEntero = 1 << 2,
  kDameLogico = 1 << 3,
  kDameColor = 1 << 4,
  kDameLista = 1 << 5,
  kPonTexto = 1 << 6,
  kPonReal = 1 << 7,
  kPonEntero = 1 << 8,
  kPonLogico = 1 << 9,
  kPonLista = 1 << 10,
};

// The text getter's form of a number: n >= 0 fixed decimals, or one of
// these (the regional decimal separator in every form).
inline constexpr int kGeneral = -1;  // up to 15 significant digits
inline constexpr int kDecimal = -2;  // an integer's plain digits
inline constexpr int kFormaG = -3;   // "%g"
inline constexpr int kFormaGPunto = -4;  // "%g" with a point whatever the region
inline constexpr int kCorto = -5;  // the shortest text that reads back as the value
// n fixed decimals without the minus of a value that shows as zero.
constexpr int sinMenosCero(int n) { return -10 - n; }

// Where a value of type V is kept in an object: a member of the kind, or a
// function of the attribute's name for a value kept elsewhere (an element
// of an array, a map by name).
template <class V>
struct Acceso {
  using Funcion = V& (*)(ObjetoBase&, const char* nombre);
  V ObjetoBase::*miembro = nullptr;
  Funcion funcion = nullptr;
  explicit operator bool() const { return miembro || funcion; }
  V& de(ObjetoBase& o, const char* nombre) const { return funcion ? funcion(o, nombre) : o.*miembro; }
};

// A member of the kind T (or of one of its bases) as seen from the root.
template <class V, class T>
Acceso<V> miembro(V T::*m) {
  return {static_cast<V ObjetoBase::*>(m), nullptr};
}

// One attribute of a kind.
struct Campo {
  // The attribute's name in the by-name operations; null for a value that
  // only its record carries (no by-name operation answers it).
  const char* nombre = nullptr;
  Tipo tipo = Tipo::Real;
  // The text setter's range and the value it stores for a refused text
  // (Real, Entero).
  float minimo = 0;
  float maximo = 0;
  float defecto = 0;
  bool conRango = false;
  // Texto: the text whose entry sets the default state (null: a text is
  // stored as it comes and the state is not touched).
  const char* textoDefecto = nullptr;
  int forma = kGeneral;
  // Texto: the entry is the object's name, read with dameNombre and written
  // with ponNombre (texto is not used).
  bool esNombre = false;
  Acceso<float> real;
  Acceso<std::int32_t> entero;
  Acceso<std::string> texto;
  Acceso<bool> logico;
  Acceso<std::int32_t> estado;
  std::uint16_t responde = 0;

  // --- In the kind's records ----------------------------------------------------------
  // The key that gives the value in the kind's record of the project file
  // and of the engine's input ("HEIGHT"); null for an attribute that no
  // record carries.
  const char* clave = nullptr;
  // The unit the forms and messages give the value in ("m", "W/m²"); null
  // for a number without one.
  const char* unidad = nullptr;
  // Which writer writes the key: the kind's own code (a value written only
  // in some forms of the record, or in a form of its own), or the table's
  // (campos::escribirCampos: always, or only when the value's state is not
  // the default one).
  enum class Escritura : std::uint8_t { DelTipo, Siempre, SiDado };
  Escritura escritura = Escritura::DelTipo;
  // Whether the kind's reader reads the key with rules of its own; the
  // others are read by ObjetoBase::leerCampos.
  bool leidoAparte = false;
  // The record line up to the value, for a kind that aligns its lines in a
  // way of its own ("   VAnchura        = "); null: Campo::inicioLinea's.
  const char* inicio = nullptr;
  // A text written as a bare word, not between double quotes.
  bool palabra = false;

  // Operations of the attribute's own, in place of the standard ones of its
  // type.
  void (*daTexto)(ObjetoBase&, std::string&) = nullptr;
  void (*daReal)(ObjetoBase&, float&) = nullptr;
  void (*daEntero)(ObjetoBase&, int&) = nullptr;
  void (*daLogico)(ObjetoBase&, bool&) = nullptr;
  void (*daColor)(ObjetoBase&, int&) = nullptr;
  void (*daLista)(ObjetoBase&, std::vector<std::string>&) = nullptr;
  void (*poneTexto)(ObjetoBase&, const std::string&) = nullptr;
  void (*poneReal)(ObjetoBase&, float) = nullptr;
  void (*poneEntero)(ObjetoBase&, int) = nullptr;
  void (*poneLogico)(ObjetoBase&, bool) = nullptr;
  void (*poneLista)(ObjetoBase&, const std::vector<std::string>&) = nullptr;

  bool responde_(std::uint16_t op) const { return (responde & op) != 0; }

  // --- Building an entry -----------------------------------------------------------
  Campo& con(std::uint16_t ops) {
    responde = static_cast<std::uint16_t>(responde | ops);
    return *this;
  }
  Campo& sin(std::uint16_t ops) {
    responde = static_cast<std::uint16_t>(responde & ~ops);
    return *this;
  }
  Campo& enForma(int f) {
    forma = f;
    return *this;
  }
  template <class T>
  Campo& conEstado(std::int32_t T::*e) {
    estado = miembro(e);
    return con(kDameColor);
  }
  Campo& conEstado(Acceso<std::int32_t>::Funcion e) {
    estado.funcion = e;
    return con(kDameColor);
  }
  // The text setter's range and the value it stores for a refused text.
  Campo& rango(float mn, float mx, float porDefecto) {
    minimo = mn;
    maximo = mx;
    defecto = porDefecto;
    conRango = true;
    return con(kPonTexto);
  }
  // The key of the record that carries the value, and who writes it.
  Campo& enRegistro(const char* k, Escritura e = Escritura::DelTipo) {
    clave = k;
    escritura = e;
    return *this;
  }
  // The key read by the kind's own code.
  Campo& leidoPorElTipo() {
    leidoAparte = true;
    return *this;
  }
  Campo& enUnidad(const char* u) {
    unidad = u;
    return *this;
  }
  // The line's start as the kind writes it.
  Campo& enLinea(const char* l) {
    inicio = l;
    return *this;
  }
  Campo& comoPalabra() {
    palabra = true;
    return *this;
  }
  // The range of the value without a text setter (a kind that sets its
  // fields directly keeps the range for its forms and readers).
  Campo& acotado(float mn, float mx, float porDefecto) {
    minimo = mn;
    maximo = mx;
    defecto = porDefecto;
    conRango = true;
    return *this;
  }
  Campo& alDarTexto(void (*f)(ObjetoBase&, std::string&)) {
    daTexto = f;
    return con(kDameTexto);
  }
  Campo& alDarReal(void (*f)(ObjetoBase&, float&)) {
    daReal = f;
    return con(kDameReal);
  }
  Campo& alDarEntero(void (*f)(ObjetoBase&, int&)) {
    daEntero = f;
    return con(kDameEntero);
  }
  Campo& alDarLogico(void (*f)(ObjetoBase&, bool&)) {
    daLogico = f;
    return con(kDameLogico);
  }
  Campo& alDarColor(void (*f)(ObjetoBase&, int&)) {
    daColor = f;
    return con(kDameColor);
  }
  Campo& alDarLista(void (*f)(ObjetoBase&, std::vector<std::string>&)) {
    daLista = f;
    return con(kDameLista);
  }
  Campo& alPonerTexto(void (*f)(ObjetoBase&, const std::string&)) {
    poneTexto = f;
    return con(kPonTexto);
  }
  Campo& alPonerReal(void (*f)(ObjetoBase&, float)) {
    poneReal = f;
    return con(kPonReal);
  }
  Campo& alPonerEntero(void (*f)(ObjetoBase&, int)) {
    poneEntero = f;
    return con(kPonEntero);
  }
  Campo& alPonerLogico(void (*f)(ObjetoBase&, bool)) {
    poneLogico = f;
    return con(kPonLogico);
  }
  Campo& alPonerLista(void (*f)(ObjetoBase&, const std::vector<std::string>&)) {
    poneLista = f;
    return con(kPonLista);
  }

  // --- The operations ----------------------------------------------------------------
  // Each does what the entry says for it, and nothing when the attribute
  // does not answer it.
  void dameTexto(ObjetoBase& o, std::string& v) const;
  void dameReal(ObjetoBase& o, float& v) const;
  void dameEntero(ObjetoBase& o, int& v) const;
  void dameLogico(ObjetoBase& o, bool& v) const;
  void dameColor(ObjetoBase& o, int& v) const;
  void dameLista(ObjetoBase& o, std::vector<std::string>& v) const;
  void ponTexto(ObjetoBase& o, const std::string& v) const;
  void ponReal(ObjetoBase& o, float v) const;
  void ponEntero(ObjetoBase& o, int v) const;
  void ponLogico(ObjetoBase& o, bool v) const;
  void ponLista(ObjetoBase& o, const std::vector<std::string>& v) const;

  // The getter's text of a number in the entry's form.
  std::string textoDe(double v) const;
  // The start of the record line that gives the value: the kind's own
  // (inicio), or `sangria` blanks, the key, blanks up to `ancho` characters
  // (one at least) and "= ".
  std::string inicioLinea(int sangria, int ancho = 14) const;
};

// --- Entries of the usual kinds --------------------------------------------------------
// A real with its state and the text setter's range and fallback: text,
// real and state getters, text setter.
template <class T, class U>
Campo real(const char* nombre, float T::*valor, std::int32_t U::*estado, float minimo,
           float maximo, float defecto, int forma = kGeneral) {
  Campo c;
  c.nombre = nombre;
  c.tipo = Tipo::Real;
  c.real = miembro(valor);
  c.estado = miembro(estado);
  c.minimo = minimo;
  c.maximo = maximo;
  c.defecto = defecto;
  c.conRango = true;
  c.forma = forma;
  c.responde = kDameTexto | kDameReal | kDameColor | kPonTexto;
  return c;
}
// A real without state or setter: text and real getters.
template <class T>
Campo real(const char* nombre, float T::*valor, int forma = kGeneral) {
  Campo c;
  c.nombre = nombre;
  c.tipo = Tipo::Real;
  c.real = miembro(valor);
  c.forma = forma;
  c.responde = kDameTexto | kDameReal;
  return c;
}
// A real kept elsewhere.
Campo real(const char* nombre, Acceso<float>::Funcion valor, Acceso<std::int32_t>::Funcion estado,
           float minimo, float maximo, float defecto, int forma = kGeneral);
// A text kept elsewhere, with the text that sets its default state.
Campo texto(const char* nombre, Acceso<std::string>::Funcion valor, Acceso<std::int32_t>::Funcion estado,
            const char* porDefecto);
// An integer with its state and the text setter's range and fallback: text,
// integer and state getters, text setter.
template <class T, class U>
Campo entero(const char* nombre, std::int32_t T::*valor, std::int32_t U::*estado, float minimo,
             float maximo, float defecto, int forma = kDecimal) {
  Campo c;
  c.nombre = nombre;
  c.tipo = Tipo::Entero;
  c.entero = miembro(valor);
  c.estado = miembro(estado);
  c.minimo = minimo;
  c.maximo = maximo;
  c.defecto = defecto;
  c.conRango = true;
  c.forma = forma;
  c.responde = kDameTexto | kDameEntero | kDameColor | kPonTexto;
  return c;
}
// An integer without state or setter: integer getter.
template <class T>
Campo entero(const char* nombre, std::int32_t T::*valor) {
  Campo c;
  c.nombre = nombre;
  c.tipo = Tipo::Entero;
  c.entero = miembro(valor);
  c.forma = kDecimal;
  c.responde = kDameEntero;
  return c;
}
// A text with its state and the text that sets the default state: text and
// state getters, text setter.
template <class T, class U>
Campo texto(const char* nombre, std::string T::*valor, std::int32_t U::*estado,
            const char* porDefecto) {
  Campo c;
  c.nombre = nombre;
  c.tipo = Tipo::Texto;
  c.texto = miembro(valor);
  c.estado = miembro(estado);
  c.textoDefecto = porDefecto;
  c.responde = kDameTexto | kDameColor | kPonTexto;
  return c;
}
// A text stored as it comes: text getter and setter.
template <class T>
Campo texto(const char* nombre, std::string T::*valor) {
  Campo c;
  c.nombre = nombre;
  c.tipo = Tipo::Texto;
  c.texto = miembro(valor);
  c.responde = kDameTexto | kPonTexto;
  return c;
}
// The object's own name: text getter and setter.
Campo nombreObjeto(const char* nombre);
// The object's name with its state and the text that sets the default
// state: text and state getters, text setter.
template <class U>
Campo nombreObjeto(const char* nombre, std::int32_t U::*estado, const char* porDefecto) {
  Campo c = nombreObjeto(nombre);
  c.estado = miembro(estado);
  c.textoDefecto = porDefecto;
  c.responde = kDameTexto | kDameColor | kPonTexto;
  return c;
}
// A logical value: logical getter and setter.
template <class T>
Campo logico(const char* nombre, bool T::*valor) {
  Campo c;
  c.nombre = nombre;
  c.tipo = Tipo::Logico;
  c.logico = miembro(valor);
  c.responde = kDameLogico | kPonLogico;
  return c;
}
// An attribute answered only by the entry's own operations.
Campo propio(const char* nombre, Tipo tipo);

// --- The table of a kind -----------------------------------------------------------------
class Tabla {
 public:
  // clase: the kind's name in fault reports; base: the table of the base
  // kind, looked in after this one; registros: the record kinds of the
  // engine's input that carry the kind's keys, blank-separated
  // ("EXTERIOR-WALL"), whose limits (core/ClavesMotor.h) the ranges of its
  // keys lie within.
  Tabla(const char* clase, std::vector<Campo> campos, const Tabla* base = nullptr, const char* registros = nullptr);
  Tabla(const Tabla&) = delete;
  Tabla& operator=(const Tabla&) = delete;

  const char* dameClase() const { return clase_; }
  const Tabla* dameBase() const { return base_; }
  // The record kinds of the engine's input the kind becomes (null: none).
  const char* dameRegistros() const { return registros_; }
  // The kind's own entries (without its base's), in order.
  const std::vector<Campo>& dameCampos() const { return campos_; }
  // The entry of the name, here or in a base table; null when none holds
  // it.
  const Campo* buscar(std::string_view nombre) const;
  // The entry of the kind's member, here or in a base table (null when
  // none keeps its value there).
  template <class T>
  const Campo& de(float T::*m) const {
    return deMiembro([&](const Campo& c) { return c.real.miembro == static_cast<float ObjetoBase::*>(m); });
  }
  template <class T>
  const Campo& de(std::int32_t T::*m) const {
    return deMiembro(
        [&](const Campo& c) { return c.entero.miembro == static_cast<std::int32_t ObjetoBase::*>(m); });
  }
  template <class T>
  const Campo& de(std::string T::*m) const {
    return deMiembro(
        [&](const Campo& c) { return c.texto.miembro == static_cast<std::string ObjetoBase::*>(m); });
  }

 private:
  template <class P>
  const Campo& deMiembro(P es) const {
    for (const Tabla* t = this; t; t = t->base_)
      for (const Campo& c : t->campos_)
        if (es(c)) return c;
    return sinMiembro();
  }
  // A member no entry keeps is a fault of the caller: told, and answered
  // with an entry that does nothing.
  const Campo& sinMiembro() const;

  const char* clase_;
  std::vector<Campo> campos_;
  const Tabla* base_;
  const char* registros_;
};

// Every table made, in the order they were made (the kinds' tables are
// made when the program starts).
std::vector<const Tabla*> tablas();

// --- The records' values through the tables -----------------------------------------------
// The keys of the table's own entries that its writer writes (Escritura
// Siempre, or SiDado with a state that is not the default one), in the
// table's order, each on a line of its own (Campo::inicioLinea): a real as
// "%14.7g", an integer as its digits, a text between double quotes.
void escribirCampos(std::ostream& f, ObjetoBase& o, const Tabla& t, int sangria);
// One entry's line (a logical value as 1 or 0, a bare word without quotes),
// whoever writes it.
void escribirCampo(std::ostream& f, ObjetoBase& o, const Campo& c, int sangria);
// Copies into `destino` what `origen` answers, through its getters, for
// each entry of the table's own that keeps a value (texts, reals,
// integers; not the name), straight into the field without the setter's
// range; with `conEstados`, each state as well.  A value `origen` does not
// answer keeps its content.
void copiarCampos(ObjetoBase& destino, ObjetoBase& origen, const Tabla& t, bool conEstados);
// The names of the numbers whose state is the refused one, from the base
// table on.
void valoresRechazados(ObjetoBase& o, std::vector<std::string>& atributos);

// Whether some table of some kind holds the name.
bool nombreConocido(std::string_view nombre);

// The entry of the name in the object's table; null when the object has no
// table or the table does not hold it (a name that no table holds is then
// told as a fault).
const Campo* campoDe(const ObjetoBase& o, std::string_view nombre);

// --- Values refused while a file is read -------------------------------------------------
// One line per value that a reader refused: the element, the attribute and
// the conversion's text ("Muro1, Absortividad: 1000000.000000 > 1.000000
// (máximo), valor por defecto: 0.300000").  The file's reader takes them
// once the file is read.
void anotarRechazo(const std::string& linea);
std::vector<std::string> tomarRechazos();

}  // namespace campos
