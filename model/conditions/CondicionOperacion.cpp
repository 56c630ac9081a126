/*
 * Holds the operating conditions of a space as texts and reals kept by name, and carries them
 * between the project records, the by-name attributes and the PDF report. The constexpr tables
 * drive the rest: the constructor fills the value maps from them and kCampos builds its fields
 * from the same names, so a name must be spelled alike in each place. Reading takes two records
 * and turns keywords into captions; writing turns them back, after comprobar has logged what is
 * missing. Option flags decide which key a value is written under, and reading tells the option
 * from the key it finds.
 */
#include "model/conditions/CondicionOperacion.h"

#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/Formato.h"
#include "model/schedules/bdHorarios.h"
#include "platform/InformePDF.h"
#include "platform/Numeros.h"

#include <ostream>

namespace {

// Fourteen columns and seven significant digits, about what a float holds: 45.42f comes out as
// 45.42 padded with blanks on the left, without the noise of its conversion to double.
std::string g14(float v) { return plataforma::formatoC("%14.7g", static_cast<double>(v)); }

// A caption as the attributes keep and show it, with the keyword that stands for it in the
// records.
struct Par {
  const char* caption;
  const char* palabra;
};

// The caption is the stored value and is compared letter by letter. A changed caption must also
// change in kTextos, where the first one is the creation value, or palabraDe no longer finds it.
constexpr Par kIluminacion[] = {
    {"Fluorescente suspendida", "SUS-FLUOR"},
    {"Fluorescente empotrada no ventilada", "REC-FLUOR-NV"},
    {"Fluor. emp. vent. hacia aire de retorno", "REC-FLUOR-RV"},
    {"Fluor. emp. vent. hacia aire de impulsión y retorno", "REC-FLUOR-RSV"},
    {"Incandescente o halógena", "INCAND"},
};

// leerCondicionesEspacio turns these keywords back with literals of its own, so a change here has
// to be made there too.
constexpr Par kInfiltracion[] = {
    {"Con Infiltración", "CRACK"},
    {"Sin Infiltración", "AIR-CHANGE"},
    {"Vent/Inf según Ocupación", "CRACK-AIR-CHANGE"},
};

// Looks for the caption in a table of any length and gives its keyword, or `otra` when the caption
// is not in it, so a record gets a keyword in either case.
template <std::size_t N>
const char* palabraDe(const Par (&tabla)[N], const std::string& caption, const char* otra) {
  for (const Par& p : tabla)
    if (caption == p.caption) return p.palabra;
  return otra;
}

// Three spellings count as no schedule: the empty text, the "Ninguno" that a new condition has,
// and "(null)".
bool sinHorario(const std::string& t) { return t.empty() || t == "Ninguno" || t == "(null)"; }

// The real attributes: creation value, and range and default of the text
// setter (minimum > maximum: no setter), and the key of the record that
// carries the value as it is (null: none, or one that depends on an
// option, kOpciones).  The ranges lie within what the engine takes for the
// key (core/ClavesMotor.h).
struct DefinicionReal {
  const char* nombre;
  // The creation value and the setter's default may differ: "Valor Iluminación" starts at 0.05 but
  // has 4.4 as its default.
  float valor, minimo, maximo, porDefecto;
  bool entero;
  const char* clave = nullptr;
  bool conSetter = true;  // false: read and kept, never typed
};
// The first entry is also what definicion gives for a name it does not find.
constexpr DefinicionReal kReales[] = {
    {"Valor Ocupación", 1, 0, 10000, 0, true},
    {"Latente Ocupación", 45.42f, 0, 100, 45.42f, false, "PEOPLE-HG-LAT"},
    {"Convectivo Ocupación", 40.79f, 0, 100, 40.79f, false},
    {"Radiante Ocupación", 31, 0, 100, 31, false},
    // The total of the three parts above: a maximum that admits the
    // default of a new condition.
    {"Potencia Ocupación", 117.21f, 0, 1000, 117.21f, false},
    {"Valor Iluminación", 0.05f, 0, 100, 4.4f, false},
    {"Valor Equipo", 0.05f, 0, 100, 4.4f, false},
    {"Potencia Equipo", 5, 0, 100, 31, false},
    {"Latente Equipo", 10, 0, 100, 10, false},
    {"Convectivo Equipo", 30, 0, 100, 30, false},
    {"Radiante Equipo", 60, 0, 100, 60, false},
    {"Mobiliario", 0.5f, 0, 1, 0.5f, false, "FURN-FRACTION", false},
    {"Peso Mobiliario", 0, 0, 500, 0, false, "FURN-WEIGHT"},
    // At most 50 air changes an hour, the engine's.
    {"Renovación", 0.5f, 0, 50, 3, false, "AIR-CHANGES/HR"},
    {"Caudal", 0, 0, 100, 3, false, "INF-FLOW/AREA"},
    // The floor's share of the sun that enters: 0 to 1.
    {"Fracción solar", 0.6f, 0, 1, 0, false, "FRACCION-SOLAR-SUELO"},
    // A refused entry falls back to the value a new condition has; the
    // design temperatures of a room, within the engine's (a summer one of 10
    // to 50 °C, a winter one up to 40 °C).
    {"Temperatura verano", 30, 10, 50, 30, false, "PEAK-LOAD-TEMP-S"},
    {"Temperatura invierno", 10, 0, 40, 10, false, "PEAK-LOAD-TEMP-W"},
    // Weightings of the gains: at most 100.
    {"Calefación", 1, 0, 100, 1, false, "HEATING-PONDERATION"},
    {"Refrigeración", 1, 0, 100, 1, false, "COOLING-PONDERATION"},
};

// The values whose key depends on an option of the condition: the number
// of people or the floor area per person, a power in kilowatts or per
// floor area.  Each key with the limits the value takes under it (an area
// per person divides the floor area: at least a tenth of a square metre, a
// standing crowd takes 0.3).
struct ClaveOpcion {
  // The name of an entry of kReales, spelled exactly as there, because the tables are joined by
  // comparing this text.
  const char* valor;
  const char* interruptor;  // the option's logical attribute
  bool opcion;              // its value under which the key is written
  const char* clave;
  float minimo, maximo;
};
// Each value needs one row for true and one for false. The text setter takes the row that matches
// the current option, so a value without that row would ignore what is typed.
constexpr ClaveOpcion kOpciones[] = {
    {"Valor Ocupación", "Persona", true, "NUMBER-OF-PEOPLE", 0, 10000},
    {"Valor Ocupación", "Persona", false, "AREA/PERSON", 0.1f, 10000},
    {"Valor Iluminación", "KW ilu", true, "LIGHTING-KW", 0, 100},
    {"Valor Iluminación", "KW ilu", false, "LIGHTING-W/AREA", 0, 100},
    {"Valor Equipo", "KW equ", true, "EQUIPMENT-KW", 0, 100},
    {"Valor Equipo", "KW equ", false, "EQUIPMENT-W/AREA", 0, 100},
};

const DefinicionReal& definicion(std::string_view nombre) {
  for (const DefinicionReal& d : kReales)
    if (nombre == d.nombre) return d;
  return kReales[0];
}

// The value of a new condition and the default handed to the text field; for "Condición CTE" they
// are "Residencial" and "Baja carga interna".
struct DefinicionTexto {
  const char* nombre;
  const char* valor;
  const char* porDefecto;
};
constexpr DefinicionTexto kTextos[] = {
    {"Horario Ocupación", "Ninguno", "Ninguno"},
    {"Descripción Ocupación", "Definido por usuario", "Ninguno"},
    {"Horario Iluminación", "Ninguno", "Ninguno"},
    {"Tipo Iluminación", "Fluorescente suspendida", "Fluorescente suspendida"},
    {"Horario Equipo", "Ninguno", "Ninguno"},
    {"Descripción Equipo", "Definido por usuario", "Ninguno"},
    {"Horario Infiltración", "Ninguno", "Ninguno"},
    {"Método Infiltración", "Con Infiltración", "Ninguno"},
    {"Horario máximo", "Ninguno", "Ninguno"},
    {"Horario mínimo", "Ninguno", "Ninguno"},
    {"Horario funcionamiento", "Ninguno", "Ninguno"},
    {"Tipo espacio", "Acondicionado", "Acondicionado"},
    {"Condición CTE", "Residencial", "Baja carga interna"},
    {"Carga punta", "CONDITIONED", "CONDITIONED"},
};

}  // namespace

// The captions in table order, taken from the same table that writing searches, so a choice from
// this list finds its keyword.
std::vector<std::string> CondicionOperacion::tiposIluminacion() {
  std::vector<std::string> v;
  for (const Par& p : kIluminacion) v.push_back(p.caption);
  return v;
}

std::vector<std::string> CondicionOperacion::metodosInfiltracion() {
  std::vector<std::string> v;
  for (const Par& p : kInfiltracion) v.push_back(p.caption);
  return v;
}

std::vector<std::string> CondicionOperacion::tiposEspacio() {
  // The same literals are compared in escribirBDLProyecto and assigned in leerCondicionesSistema;
  // the three places have to agree.
  return {"Acondicionado", "No acondicionado", "No habitable"};
}

CondicionOperacion::CondicionOperacion(const std::string& n)
    : ObjetoBase(n), nombreEspacio_(n), nombreSistema_(n) {
  // The names of both records start as the object's own name.
  tipo = TIPO;
  // After these two loops each name of the tables has its entry, which the at() calls of this file
  // count on: they throw for a missing name.
  for (const auto& d : kReales) reales_[d.nombre] = {d.valor, d.minimo, d.maximo, d.porDefecto, d.entero};
  for (const auto& d : kTextos) textos_[d.nombre] = {d.valor, d.porDefecto};
}

void CondicionOperacion::registrar() {
  // The factory's function hands over a unique_ptr, so whoever asks for the object owns it.
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<CondicionOperacion>(n); });
}

std::int32_t CondicionOperacion::colorDe(const std::string& n) const {
  // Uses find so that asking about a state adds no entry; a name without one has the default
  // state.
  auto it = colores_.find(n);
  return it == colores_.end() ? ESTADO_DEFECTO : it->second;
}

// --- Attributes ---------------------------------------------------------------------

namespace {
// An unchecked cast: it holds because the fields that use it belong to the table of this class, so
// the object must be a CondicionOperacion.
CondicionOperacion& condicion(ObjetoBase& o) { return static_cast<CondicionOperacion&>(o); }
}  // namespace

// Texts and reals are kept by name; the furniture's share has no text and
// no setter.
const campos::Tabla CondicionOperacion::kCampos{"CondicionOperacion", [] {
  constexpr auto color = [](ObjetoBase& o, const char* n) -> std::int32_t& { return condicion(o).color(n); };
  std::vector<campos::Campo> v{
      campos::nombreObjeto("Nombre").conEstado(color),
      campos::texto("Nombre espacio", &CondicionOperacion::nombreEspacio_),
      campos::texto("Nombre sistema", &CondicionOperacion::nombreSistema_),
      campos::texto("NombreV", &CondicionOperacion::nombreV_),
      campos::texto("Condicion", &CondicionOperacion::condicion_),
      campos::entero("Nivel", &CondicionOperacion::nivel_).rango(1, 3, 1).con(campos::kPonEntero),
      campos::real("Área", &CondicionOperacion::area_).sin(campos::kDameTexto).con(campos::kPonReal),
      campos::real("Horas Iluminación", &CondicionOperacion::horasIluminacion_).sin(campos::kDameTexto),
      // The choices of the condition window's option pairs.
      campos::logico("Persona", &CondicionOperacion::persona_),
      campos::logico("KW ilu", &CondicionOperacion::kwIluminacion_),
      campos::logico("KW equ", &CondicionOperacion::kwEquipo_),
      campos::logico("Usa caudal", &CondicionOperacion::usaCaudal_),
      campos::logico("Utilizado", &CondicionOperacion::utilizado)};
  // One text field for each row of kTextos. The accessor gets the field's name and finds the value
  // in the object's map, where the constructor has put it.
  for (const DefinicionTexto& d : kTextos)
    v.push_back(campos::texto(
        d.nombre, [](ObjetoBase& o, const char* n) -> std::string& { return condicion(o).textos_.at(n).valor; },
        color, d.porDefecto));
  // The one accessor of all the real fields: the name it receives selects the value, so fields
  // that share a name share the value too.
  constexpr auto real = [](ObjetoBase& o, const char* n) -> float& { return condicion(o).real(n); };
  // A value under an option takes the limits of the key the option writes.
  static constexpr auto ponerConOpcion = [](ObjetoBase& o, const std::string& texto, const char* valor) {
    // The helper is static so that the setters below can call it without capturing anything, each
    // adding only the name of its value.
    CondicionOperacion& k = condicion(o);
    for (const ClaveOpcion& r : kOpciones) {
      bool si = false;
      k.dameAtributoLogico(r.interruptor, si);
      // Exactly one row fits. With "Persona" true, "Valor Ocupación" is held to 0 to 10000; with
      // it false, to 0.1 to 10000, as an area per person.
      if (std::string_view(r.valor) == valor && r.opcion == si)
        k.actualizarReal(k.real(valor), k.color(valor), texto, r.minimo, r.maximo, definicion(valor).porDefecto);
    }
  };
  for (const DefinicionReal& d : kReales) {
    campos::Campo c = campos::real(d.nombre, real, color, d.minimo, d.maximo, d.porDefecto, d.entero ? 0 : 2);
    if (!d.conSetter) c.sin(campos::kDameTexto | campos::kDameColor | campos::kPonTexto);
    if (d.clave) c.enRegistro(d.clave).leidoPorElTipo();
    if (std::string_view(d.nombre) == "Caudal") c.con(campos::kPonReal);
    // Compared as string_view, because comparing two char pointers would compare addresses and not
    // letters.
    const std::string_view n = d.nombre;
    if (n == "Valor Ocupación")
      c.alPonerTexto([](ObjetoBase& o, const std::string& t) { ponerConOpcion(o, t, "Valor Ocupación"); });
    else if (n == "Valor Iluminación")
      c.alPonerTexto([](ObjetoBase& o, const std::string& t) { ponerConOpcion(o, t, "Valor Iluminación"); });
    else if (n == "Valor Equipo")
      c.alPonerTexto([](ObjetoBase& o, const std::string& t) { ponerConOpcion(o, t, "Valor Equipo"); });
    v.push_back(c);
  }
  // The keys of the values under options, each over its value (they answer
  // no by-name operation: the value's own entry does).
  for (const ClaveOpcion& o : kOpciones) {
    // The default is not repeated in kOpciones; it comes from the row of kReales with the same
    // name.
    const DefinicionReal* d = nullptr;
    for (const DefinicionReal& r : kReales)
      if (std::string_view(r.nombre) == o.valor) d = &r;
    // This field has the name of the value but the limits of one key, so "Valor Ocupación" is in
    // the table three times: once for itself and once for each of its two keys.
    campos::Campo c = campos::real(o.valor, real, color, o.minimo, o.maximo, d ? d->porDefecto : 0, 2)
                          .enRegistro(o.clave)
                          .leidoPorElTipo();
    c.responde = 0;
    v.push_back(c);
  }
  return v;
}(),
    nullptr,
    "SPACE-CONDITIONS SYSTEM-CONDITIONS"};

void CondicionOperacion::copiarAtributosDe(ObjetoBase* o) {
  if (!o) return;
  // Starts with the present name, which stays if the origin leaves the text alone.
  std::string n = nombre;
  o->dameAtributoTexto("Nombre", n);
  ponNombre(n);
  o->dameAtributoTexto("NombreV", nombreV_);
  // This object's own names lead the copy, and only the values of the entries are handed over to
  // be filled; their ranges and defaults stay as they are.
  for (auto& [n, t] : textos_) o->dameAtributoTexto(n, t.valor);
  for (auto& [n, r] : reales_) o->dameAtributoReal(n, r.valor);
  o->dameAtributoLogico("Persona", persona_);
  o->dameAtributoLogico("KW ilu", kwIluminacion_);
  o->dameAtributoLogico("KW equ", kwEquipo_);
  o->dameAtributoEntero("Nivel", nivel_);
}

void CondicionOperacion::recalcularPotencia(const std::string& que) {
  // Only these two have three parts to add. Another name has to leave here, since at() below would
  // throw for it.
  if (que != "Ocupación" && que != "Equipo") return;
  const std::string s = " " + que;
  // Latent, radiant and convective parts make the total: a new condition's occupancy gives 45.42 +
  // 31 + 40.79 = 117.21. Whoever changes a part calls this to bring the total up to date.
  reales_.at("Potencia" + s).valor =
      reales_.at("Latente" + s).valor + reales_.at("Radiante" + s).valor + reales_.at("Convectivo" + s).valor;
}

// --- Reading ------------------------------------------------------------------------

const campos::Campo& CondicionOperacion::campoClave(const char* clave) {
  // Searches by record key and not by attribute name, because the fields under options share their
  // name and only the key leads to the right limits. Fields without a key are skipped first, as a
  // string_view cannot be made from null.
  for (const campos::Campo& c : kCampos.dameCampos())
    if (c.clave && std::string_view(c.clave) == clave) return c;
  return kCampos.dameCampos().front();
}

void CondicionOperacion::leerRealClave(LeerBDL* l, const std::string& clave, const char* atributo) {
  leerCampo(l, clave, atributo);
}

void CondicionOperacion::leerTextoClave(LeerBDL* l, const std::string& clave, const char* atributo) {
  // The attribute must be a name of kTextos; at() throws for another.
  leerTexto(l, clave, textos_.at(atributo).valor, color(atributo));
}

void CondicionOperacion::leerCondicionesEspacio(LeerBDL* l) {
  color("Nombre") = ESTADO_LEIDO;
  std::int32_t estado = 0;
  // The record's NAME goes to nombreV_ and from there becomes the object's full name.
  leerTexto(l, "NAME", nombreV_, estado);
  ponNombreCompleto(nombreV_);
  leerTextoClave(l, "PEOPLE-SCHEDULE", "Horario Ocupación");
  leerRealClave(l, "PEOPLE-HG-LAT", "Latente Ocupación");
  // The figures used when the record gives neither key: 90 with a share of 0.3 makes 27 convective
  // and 63 radiant.
  float sensible = 90, reparto = 0.3f;
  leerReal(l, "PEOPLE-HG-SENS", &sensible, &estado);
  leerReal(l, "PEOPLE-SPLIT-CR", &reparto, &estado);
  leerTextoClave(l, "PEOPLE-DESCRIPTION", "Descripción Ocupación");
  // The parts derived from the record go through their ranges as read
  // values do.
  const float convectivoOcupacion = reparto * sensible;
  acotarLeido("Convectivo Ocupación", convectivoOcupacion);
  acotarLeido("Radiante Ocupación", sensible - convectivoOcupacion);
  // The number of people is tried first. If the value's state is still the default afterwards, the
  // record is taken to give an area per person, and the option is cleared before that key is read.
  leerCampo(l, campoClave("NUMBER-OF-PEOPLE"));
  if (colorDe("Valor Ocupación") == ESTADO_DEFECTO) {
    persona_ = false;
    leerCampo(l, campoClave("AREA/PERSON"));
  }
  leerTextoClave(l, "LIGHTING-SCHEDULE", "Horario Iluminación");
  leerTextoClave(l, "LIGHTING-TYPE", "Tipo Iluminación");
  leerReal(l, "LIGHTING-HOURS-ON", &horasIluminacion_, &estado);
  // A reference, so the loop replaces the keyword by its caption in the attribute itself:
  // "REC-FLUOR-NV" becomes "Fluorescente empotrada no ventilada". A text that is no keyword stays
  // as read.
  std::string& tipoIluminacion = textos_.at("Tipo Iluminación").valor;
  for (const Par& p : kIluminacion)
    if (tipoIluminacion == p.palabra) tipoIluminacion = p.caption;
  // The same two steps as for the occupancy: kilowatts first, then power per floor area if the
  // state did not change.
  leerCampo(l, campoClave("LIGHTING-KW"));
  if (colorDe("Valor Iluminación") == ESTADO_DEFECTO) {
    kwIluminacion_ = false;
    leerCampo(l, campoClave("LIGHTING-W/AREA"));
  }
  leerReal(l, "LIGHTING-SPLIT-CR", &fraccionConvectivaIluminacion_, &estado);
  leerTextoClave(l, "EQUIP-SCHEDULE", "Horario Equipo");
  leerTextoClave(l, "EQUIPMENT-DESCRIPTION", "Descripción Equipo");
  leerRealClave(l, "EQUIP-LATENT", "Latente Equipo");
  // Must follow the reading of the latent part: without EQUIP-SENSIBLE the sensible part is what
  // is left of 100, so a latent 10 gives 90.
  sensible = 100 - real("Latente Equipo");
  leerReal(l, "EQUIP-SENSIBLE", &sensible, &estado);
  leerReal(l, "EQUIPMENT-SPLIT-CR", &reparto, &estado);
  acotarLeido("Radiante Equipo", (1 - reparto) * sensible);
  acotarLeido("Convectivo Equipo", reparto * sensible);
  // Kilowatts first and then power per area, as for the lighting.
  leerCampo(l, campoClave("EQUIPMENT-KW"));
  if (colorDe("Valor Equipo") == ESTADO_DEFECTO) {
    kwEquipo_ = false;
    leerCampo(l, campoClave("EQUIPMENT-W/AREA"));
  }
  leerCampo(l, campoClave("FURN-FRACTION"));
  leerRealClave(l, "FURN-WEIGHT", "Peso Mobiliario");
  leerRealClave(l, "FRACCION-SOLAR-SUELO", "Fracción solar");
  leerTextoClave(l, "INF-SCHEDULE", "Horario Infiltración");
  // The state is set to default just for this reading, so that finding it as read afterwards
  // proves that the record has the flow key. That decides usaCaudal_; without the key the former
  // state is put back.
  const std::int32_t antesCaudal = colorDe("Caudal");
  color("Caudal") = ESTADO_DEFECTO;
  leerRealClave(l, "INF-FLOW/AREA", "Caudal");
  usaCaudal_ = colorDe("Caudal") == ESTADO_LEIDO;
  if (!usaCaudal_) color("Caudal") = antesCaudal;
  leerRealClave(l, "AIR-CHANGES/HR", "Renovación");
  std::string& metodo = textos_.at("Método Infiltración").valor;
  leerTextoClave(l, "INF-METHOD", "Método Infiltración");
  if (metodo == "CRACK") metodo = "Con Infiltración";
  else if (metodo == "AIR-CHANGE") metodo = "Sin Infiltración";
  else metodo = "Vent/Inf según Ocupación";
  leerTextoClave(l, "PEAK-LOAD-TYPE", "Carga punta");
  leerRealClave(l, "PEAK-LOAD-TEMP-S", "Temperatura verano");
  leerRealClave(l, "PEAK-LOAD-TEMP-W", "Temperatura invierno");
  leerRealClave(l, "HEATING-PONDERATION", "Calefación");
  leerRealClave(l, "COOLING-PONDERATION", "Refrigeración");
  leerCampo(l, "MET-LEVEL", "Nivel");
  // These three attributes are also read by leerCondicionesSistema; escribirBDLProyecto writes
  // them in the SYSTEM-CONDITIONS record only.
  leerTextoClave(l, "HEAT-TEMP-SCH", "Horario mínimo");
  leerTextoClave(l, "COOL-TEMP-SCH", "Horario máximo");
  leerTextoClave(l, "HEATING-SCHEDULE", "Horario funcionamiento");
}

void CondicionOperacion::leerCondicionesSistema(LeerBDL* l) {
  color("Nombre") = ESTADO_LEIDO;
  leerTextoClave(l, "HEAT-TEMP-SCH", "Horario mínimo");
  leerTextoClave(l, "COOL-TEMP-SCH", "Horario máximo");
  leerTextoClave(l, "HEATING-SCHEDULE", "Horario funcionamiento");
  std::string t;
  std::int32_t estado = 0;
  leerTexto(l, "TYPE", t, estado);
  // A reference into the map: the assignments below change the attribute itself, from the record's
  // keyword to the caption.
  std::string& tipoEspacio = textos_.at("Tipo espacio").valor;
  if (t == "CONDITIONED") tipoEspacio = "Acondicionado";
  else if (t == "UNCONDITIONED") tipoEspacio = "No acondicionado";
  else if (t == "UNHABITED") tipoEspacio = "No habitable";
  else tipoEspacio = "Ninguno";
  // The state follows the record: it changes only when TYPE was really read.
  if (estado == ESTADO_LEIDO) color("Tipo espacio") = ESTADO_LEIDO;
}

// --- Writing ------------------------------------------------------------------------

void CondicionOperacion::comprobar() {
  struct Prueba {
    // The attribute to look at, the message that goes after the condition's name, and whether its
    // value names a schedule.
    const char* campo;
    const char* mensaje;
    bool esHorario;
  };
  // "Carga punta" holds a keyword and not the name of a schedule, so it is tested for being there
  // but nothing is looked up for it.
  static constexpr Prueba kPruebas[] = {
      {"Horario Ocupación", " no tiene definido el horario de ocupación.", true},
      {"Horario Iluminación", " no tiene definido el horario de iluminación.", true},
      {"Horario Equipo", " no tiene definido el horario de equipo.", true},
      {"Horario Infiltración", " no tiene definido el horario de ventilación/infiltración.", true},
      {"Carga punta", " no tiene definido el tipo de carga punta.", false},
      {"Horario mínimo", " no tiene definido el horario mínimo.", true},
      {"Horario máximo", " no tiene definido el horario máximo.", true},
      {"Horario funcionamiento", " no tiene definido el horario de funcionamiento.", true},
  };
  FicheroLog* log = FicheroLog::dameInstancia();
  bdHorariosAnuales* anuales = bdHorariosAnuales::dameInstancia(3);
  for (const Prueba& p : kPruebas) {
    const std::string& valor = texto(p.campo);
    // A missing text marks the whole type as bad and adds one line for each field, so a condition
    // without any schedule gets a line for each of the seven.
    if (sinHorario(valor)) {
      log->ponEstado(TIPO, FicheroLog::kMal);
      log->anadirError(TIPO, nombre + p.mensaje);
    } else if (p.esHorario && anuales) {
      if (ObjetoBase* h = anuales->dameItem(valor)) h->ponAtributoLogico("Utilizado", true);
    }
  }
}

void CondicionOperacion::escribirBDLProyecto(std::ostream& f, bool ponderaciones) {
  // Runs before any text is written, so the errors are logged and the schedules marked as used
  // whatever follows.
  comprobar();
  const float convOcup = real("Convectivo Ocupación"), radOcup = real("Radiante Ocupación");
  // The records take the sensible heat and a share, the reverse of what leerCondicionesEspacio
  // does: 40.79 + 31 = 71.79, with a convective share of about 0.568.
  const float sensOcup = convOcup + radOcup;
  const float convEq = real("Convectivo Equipo"), radEq = real("Radiante Equipo");
  // The format brings the opening quote of the value and the lambda closes it. Only an empty text
  // is left out here: a "Ninguno" is written.
  auto siTexto = [&](const char* formato, const char* campo) {
    if (!texto(campo).empty()) f << formato << texto(campo) << "\"\n";
  };
  // A description is also left out while its state is the default one, so the text of a new
  // condition stays out of the record.
  auto descripcion = [&](const char* formato, const char* campo) {
    if (!texto(campo).empty() && colorDe(campo) != ESTADO_DEFECTO) f << formato << texto(campo) << "\"\n";
  };
  // A caption that is not in the table is written as incandescent, which also settles the share
  // below.
  const char* tipoIluminacion = palabraDe(kIluminacion, texto("Tipo Iluminación"), "INCAND");
  // The share is set from the lamp type at each writing, 0.2 for incandescent and 0.5 for the
  // others, in place of the one read from a record.
  fraccionConvectivaIluminacion_ = std::string(tipoIluminacion) == "INCAND" ? 0.2f : 0.5f;

  f << "\"" << nombreEspacio_ << "\" = SPACE-CONDITIONS\n"
    << "    NAME               = \"" << nombreV_ << "\"\n"
    << "    TEMPERATURE        = 22.5\n";
  siTexto("    PEOPLE-SCHEDULE    = \"", "Horario Ocupación");
  f << "    PEOPLE-HG-LAT      = " << g14(real("Latente Ocupación")) << "\n"
    << "    PEOPLE-HG-SENS     = " << g14(sensOcup) << "\n";
  // With no sensible heat the share is written as 0, since the division would have no result.
  if (sensOcup == 0) f << "    PEOPLE-SPLIT-CR    = 0\n";
  else f << "    PEOPLE-SPLIT-CR    = " << g14(convOcup / sensOcup) << "\n";
  descripcion("    PEOPLE-DESCRIPTION = \"", "Descripción Ocupación");
  siTexto("    LIGHTING-SCHEDULE  = \"", "Horario Iluminación");
  // Only the key of the chosen option is written. The reader recognises the option by the key it
  // finds, so both must never appear together; lighting and equipment follow the same rule.
  f << (persona_ ? "    NUMBER-OF-PEOPLE   = " : "    AREA/PERSON        = ")
    << g14(real("Valor Ocupación")) << "\n"
    << "    LIGHTING-TYPE      = " << tipoIluminacion << "\n"
    << (kwIluminacion_ ? "    LIGHTING-KW        = " : "    LIGHTING-W/AREA    = ")
    << g14(real("Valor Iluminación")) << "\n"
    << "    LIGHTING-SPLIT-CR =  " << g14(fraccionConvectivaIluminacion_) << "\n";
  siTexto("    EQUIP-SCHEDULE        = \"", "Horario Equipo");
  f << "    EQUIP-SENSIBLE        = " << g14(convEq + radEq) << "\n"
    << "    EQUIP-LATENT          = " << g14(real("Latente Equipo")) << "\n";
  // Without sensible heat the line is left out, which also avoids dividing by zero. With the
  // values of a new condition the share is 30 / 90, about 0.333.
  if (convEq + radEq != 0) f << "    EQUIPMENT-SPLIT-CR    = " << g14(convEq / (convEq + radEq)) << "\n";
  descripcion("    EQUIPMENT-DESCRIPTION = \"", "Descripción Equipo");
  f << (kwEquipo_ ? "    EQUIPMENT-KW          = " : "    EQUIPMENT-W/AREA      = ")
    << g14(real("Valor Equipo")) << "\n"
    << "    FURN-FRACTION         = " << g14(real("Mobiliario")) << "\n"
    << "    FURN-WEIGHT           = " << g14(real("Peso Mobiliario")) << "\n"
    << "    FRACCION-SOLAR-SUELO  = " << g14(real("Fracción solar")) << "\n";
  siTexto("    INF-SCHEDULE          = \"", "Horario Infiltración");
  // One key of the two, as usaCaudal_ says: on reading, finding INF-FLOW/AREA is what sets that
  // flag again.
  f << (usaCaudal_ ? "    INF-FLOW/AREA         = " : "    AIR-CHANGES/HR        = ")
    << g14(usaCaudal_ ? real("Caudal") : real("Renovación")) << "\n"
    << "    INF-METHOD            = "
    << palabraDe(kInfiltracion, texto("Método Infiltración"), "CRACK-AIR-CHANGE") << "\n"
    << "    PEAK-LOAD-TYPE        = " << texto("Carga punta") << "\n";
  // The design temperatures go only with this type of peak load; a new condition has "CONDITIONED"
  // and writes neither.
  if (texto("Carga punta") == "CONDITIONED-TI")
    f << "    PEAK-LOAD-TEMP-S     = " << g14(real("Temperatura verano")) << "\n"
      << "    PEAK-LOAD-TEMP-W     = " << g14(real("Temperatura invierno")) << "\n";
  f << "    MET-LEVEL           = " << nivel_ << "\n"
    << "      ..\n";

  // Stricter than siTexto: a "Ninguno" or "(null)" is left out as well, so this record names no
  // schedule that was not chosen.
  auto horario = [&](const char* formato, const char* campo) {
    if (!sinHorario(texto(campo))) f << formato << texto(campo) << "\"\n";
  };
  f << "\"" << nombreSistema_ << "\" = SYSTEM-CONDITIONS\n"
    << "    NAME               = \"" << nombreV_ << "\"\n"
    << "    ZONAL-ZONE-METHOD  = FULLY-MIXED\n";
  horario("    HEAT-TEMP-SCH      = \"", "Horario mínimo");
  horario("    COOL-TEMP-SCH      = \"", "Horario máximo");
  const std::string& tipoEspacio = texto("Tipo espacio");
  // A conditioned space gets rates of 1e20 either way, in practice no limit; the other types get
  // 0.
  if (tipoEspacio == "Acondicionado")
    f << "    TYPE               = CONDITIONED\n"
      << "    MAX-HEAT-RATE      = -1e20\n"
      << "    MAX-COOL-RATE      = 1e20\n";
  else
    f << (tipoEspacio == "No acondicionado" ? "    TYPE               = UNCONDITIONED\n"
                                            : "    TYPE               = UNHABITED\n")
      << "    MAX-HEAT-RATE      = 0\n"
      << "    MAX-COOL-RATE      = 0\n";
  // One attribute supplies the heating, cooling and fan schedules. Reading takes it back from
  // HEATING-SCHEDULE alone, so that key has to be among those written.
  horario("    HEATING-SCHEDULE   = \"", "Horario funcionamiento");
  horario("    COOLING-SCHEDULE   = \"", "Horario funcionamiento");
  f << "    FLOW/AREA          = 0\n";
  horario("    FAN-SCHEDULE       = \"", "Horario funcionamiento");
  f << "    SEASON-SCH         = \"SSHA\"\n"
    << "    OUTSIDE-AIR-FLOW   = 0\n"
    << "    RECOV-TEMP         = 0\n"
    << "    RECOV-KW           = 0\n"
    << "    RECOV-EFF          = 0\n"
    << "    THROTTLING-RANGE   = 0\n"
    << "    OA-CONTROL         = TEMP\n";
  if (ponderaciones)
    f << "    HEATING-PONDERATION = " << g14(real("Calefación")) << "\n"
      << "    COOLING-PONDERATION = " << g14(real("Refrigeración")) << "\n";
  f << "            ..\n";
}

// --- Report -------------------------------------------------------------------------

void CondicionOperacion::escribirPDF(plataforma::InformePDF& d) {
  // Reals are printed with two decimals, except the flow or the air changes, which go through
  // formatoCorto.
  auto dec = [&](const char* campo) { return Formato::decimales(real(campo), 2); };
  d.escribirLinea("Nombre: ", nombre, 2, 12);
  d.ponAlturaLinea(0.6f * 28.34f);
  // One line of the report. A line with an empty value is the heading of a group.
  struct Linea {
    float columna;
    std::string etiqueta, valor;
  };
  // The order here is the order on the page. Headings stand at column 2 and their details at
  // column 4; the furniture's weight is a single value at the heading's level.
  const std::vector<Linea> lineas = {
      {2, "Ocupación:    ", ""},
      {4, "Horario:   ", texto("Horario Ocupación")},
      {4, "Desglose:  ", texto("Descripción Ocupación")},
      {4, "Potencia:   ", dec("Potencia Ocupación")},
      {4, "Latente:    ", dec("Latente Ocupación")},
      {4, "Convectivo: ", dec("Convectivo Ocupación")},
      {4, "Radiante:   ", dec("Radiante Ocupación")},
      {2, "Iluminación:    ", ""},
      {4, "Tipo de Luminaria:   ", texto("Tipo Iluminación")},
      {4, "Horario:   ", texto("Horario Iluminación")},
      {4, "Potencia:  ", dec("Valor Iluminación")},
      {2, "Equipos:    ", ""},
      {4, "Horario:   ", texto("Horario Equipo")},
      {4, "Desglose:  ", texto("Descripción Equipo")},
      // The equipment's power as the user gave it, in kW or per m².
      {4, kwEquipo_ ? "Potencia:    " : "Potencia / m²:    ", dec("Valor Equipo")},
      {4, "Latente:    ", dec("Latente Equipo")},
      {4, "Convectivo: ", dec("Convectivo Equipo")},
      {4, "Radiante:   ", dec("Radiante Equipo")},
      {2, "Peso del Mobiliario: ", dec("Peso Mobiliario")},
      {2, "Infiltración:", ""},
      {4, "Horario: ", texto("Horario Infiltración")},
      {4, usaCaudal_ ? "Caudal: " : "Renovaciones / hora: ",
       plataforma::formatoCorto(usaCaudal_ ? real("Caudal") : real("Renovación"))},
      {4, "Método: ", texto("Método Infiltración")},
      {2, "Equipo Acondicionador:", ""},
      {4, "Temperatura de Consigna Máxima: ", texto("Horario máximo")},
      {4, "Temperatura de Consigna Mínima: ", texto("Horario mínimo")},
      {4, "Horario de Funcionamiento: ", texto("Horario funcionamiento")},
      {4, "Tipo de Espacio: ", texto("Tipo espacio")},
  };
  // The lines were all put together above, so a new one only needs its entry in the list.
  for (const Linea& l : lineas) d.escribirLinea(l.etiqueta, l.valor, l.columna, 12);
}
