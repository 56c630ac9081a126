/*
 * Holds terminal units by name beside the base's zones and equipment, and gives derived kinds
 * shared steps for attributes, XML and report rows. A kind calls ponClase when built, tries its
 * own keys before the common ones, and builds its files from the list and value helpers. Names
 * become objects only at the moment of use, so a deleted unit leaves an unmatched name rather than
 * a dangling pointer.
 */
#include "hvac/systems/SistemaConUnidades.h"

#include "hvac/library/FilasInforme.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "hvac/systems/TiposSistema.h"
#include "hvac/systems/ZonasHVAC.h"
#include "hvac/terminals/UnidadesTerminales.h"

// `codigo` must be in the table of kinds, since the entry is used without a check.
void SistemaConUnidades::ponClase(std::uint8_t codigo) {
  const hvac::TipoSistema* t = hvac::tipoSistema(codigo);
  tipo = codigo;
  grupo = t->texto;
  ambito = t->ambito;
  multiplicador = 1;
}

// On false `valor` is untouched, so a caller may ignore the result and keep its own default.
bool SistemaConUnidades::dameAtributoComun(const std::string& clave, std::string& valor) const {
  if (clave == "Nombre") valor = nombre;
  else if (clave == "Ambito") valor = ambito;
  else if (clave == "multiplicador") valor = std::to_string(multiplicador);
  else return false;
  return true;
}

// True means that the key is known, not that the value was accepted. "Ambito" can be read but
// gives false here.
bool SistemaConUnidades::ponAtributoComun(const std::string& clave, const std::string& valor) {
  if (clave == "Nombre") {
    ponNombre(valor);
  } else if (clave == "multiplicador") {
    std::int32_t estado = 0;
    actualizarEntero(multiplicador, estado, valor, 0, 100, 1);
  } else {
    return false;
  }
  return true;
}

int SistemaConUnidades::dameNumeroUnidadesTerminales() {
  return static_cast<int>(unidadesTerminales.size());
}

// A bad index gives an empty name here, whereas dameZona and dameEquipo of the base throw.
std::string SistemaConUnidades::dameUnidadTerminal(int i) {
  if (i < 0 || i >= dameNumeroUnidadesTerminales()) return {};
  return unidadesTerminales[static_cast<std::size_t>(i)];
}

// Null covers four cases: index out of range, no program list, no such name, or an object of
// another type. The search runs at each call, so callers should not keep the pointer across
// changes to the library.
UnidadesTerminales* SistemaConUnidades::unidad(int i) const {
  if (i < 0 || i >= static_cast<int>(unidadesTerminales.size())) return nullptr;
  bdUnidadesTerminales* lista = bdUnidadesTerminales::existente(bdLibreria::kPrograma);
  if (!lista) return nullptr;
  return dynamic_cast<UnidadesTerminales*>(
      lista->buscarPorNombre(unidadesTerminales[static_cast<std::size_t>(i)]));
}

std::string SistemaConUnidades::dameZonaUnidadTerminal(int i) {
  UnidadesTerminales* u = unidad(i);
  return u ? u->dameZona() : std::string();
}

// The container is written even for an empty list.
void SistemaConUnidades::escribirLista(pugi::xml_node e, const char* contenedor, const char* hijo,
                                       const std::vector<std::string>& nombres) {
  pugi::xml_node c = e.append_child(contenedor);
  for (const std::string& n : nombres) c.append_child(hijo).text().set(n.c_str());
}

// Names are appended, so the list must be empty beforehand or a second reading doubles it. An
// absent container adds nothing. Child tags are not checked, and an element without text adds an
// empty name.
void SistemaConUnidades::leerLista(pugi::xml_node e, const char* contenedor,
                                   std::vector<std::string>& lista) {
  for (pugi::xml_node h : e.child(contenedor).children())
    if (h.type() == pugi::node_element) lista.emplace_back(h.text().get());
}

// Empty text is skipped, so the member keeps its present value instead of going through the
// setter's fallback. The setter is virtual, which lets this one helper serve each kind.
void SistemaConUnidades::leerValor(pugi::xml_node e, const char* hijo, const char* clave) {
  pugi::xml_node c = e.child(hijo);
  if (c && *c.text().get()) ponAtributoTexto(clave, c.text().get());
}

void SistemaConUnidades::escribirEquipo(DocumentoXML& d, pugi::xml_node e,
                                        const std::string& n) {
  if (ObjetoBase* eq = hvac::buscarEquipoParaMotor(n)) eq->escribirXMLPropiedades(d, e, true);
}

void SistemaConUnidades::escribirUnidades(DocumentoXML& d, pugi::xml_node e) {
  for (const std::string& n : unidadesTerminales)
    if (ObjetoBase* u = hvac::buscarUnidadParaMotor(n)) u->escribirXMLPropiedades(d, e, true);
}

std::string SistemaConUnidades::grupoEquipo(const std::string& n) {
  bdEquipos* programa = bdEquipos::existente(bdLibreria::kPrograma);
  ObjetoBase* e = programa ? programa->dameItem(n) : nullptr;
  return e ? e->dameGrupo() : std::string();
}

void SistemaConUnidades::filasEquipos(plataforma::InformePDF& d) {
  for (const std::string& n : equipos) {
    hvac::filaPropiedad(d, "Nombre Equipo", n);
    hvac::filaPropiedad(d, "Tipo Equipo", grupoEquipo(n));
  }
}

// Goes by index because the zone query takes one; a missing unit still prints its name, with a
// blank zone.
void SistemaConUnidades::filasUnidades(plataforma::InformePDF& d) {
  for (int i = 0; i < dameNumeroUnidadesTerminales(); ++i) {
    hvac::filaPropiedad(d, "Nombre unidad terminal", dameUnidadTerminal(i));
    hvac::filaPropiedad(d, "Zona asociada", dameZonaUnidadTerminal(i));
  }
}

namespace hvac {

void filaAbierta(plataforma::InformePDF& d, const std::string& titulo, const std::string& valor,
                 float factor) {
  d.escribirFilaPropiedad({titulo, valor}, {0.4f, 0.6f}, {"Black", "Normal"}, factor);
}

// Fills only the caption column, so that a long caption can run on below its row.
void lineaAbierta(plataforma::InformePDF& d, const std::string& titulo, float factor) {
  d.escribirFilaPropiedad({titulo}, {0.4f}, {"Black"}, factor);
}

pugi::xml_node elementoSistema(pugi::xml_node nodo, std::uint8_t tipo, const std::string& nombre) {
  pugi::xml_node e = nodo.append_child(tipoSistema(tipo)->etiqueta);
  e.append_attribute("nombre") = nombre.c_str();
  return e;
}

void hijo(pugi::xml_node e, const char* nombre, const std::string& texto) {
  e.append_child(nombre).text().set(texto.c_str());
}

}  // namespace hvac
