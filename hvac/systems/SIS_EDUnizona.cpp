/*
 * Keeps one zone name, one equipment name and an outdoor-air flow, and turns them into space
 * marks, XML and report rows. Names come in through ponAtributoTexto, which also fills the base's
 * lists, so general code that walks `zonas` and `equipos` sees the same single zone and equipment.
 * The equipment is held by name and looked up in the program list at each use, so a change of its
 * type shows at the next call. marcarEspacios asks serviciosEquipo what the equipment does and
 * passes the answer to the spaces of that name.
 */
#include "hvac/systems/SIS_EDUnizona.h"

#include "hvac/equipment/TiposEquipo.h"
#include "hvac/library/FilasInforme.h"
#include "hvac/library/TextosHVAC.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/systems/TiposSistema.h"
#include "hvac/systems/ZonasHVAC.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"

// TIPO must have an entry in the table of system kinds, since the pointer is used without a check.
SIS_EDUnizona::SIS_EDUnizona(const std::string& n) : SistemaBase(n) {
  const hvac::TipoSistema* t = hvac::tipoSistema(TIPO);
  tipo = TIPO;
  grupo = t->texto;
  ambito = t->ambito;
}

// An unknown key leaves `valor` as the caller passed it.
void SIS_EDUnizona::dameAtributoTexto(const std::string& clave, std::string& valor) {
  if (clave == "Zona") valor = zona;
  else if (clave == "equipo") valor = equipo;
  else if (clave == "Nombre") valor = nombre;
  else if (clave == "Ambito") valor = ambito;
  else if (clave == "vVentilacion") valor = hvac::decimales(vVentilacion, 1);
}

// "Zona" and "equipo" each have a copy in the base's lists. assign(1, ...) replaces the whole
// list, so setting a second zone does not add to the first. Code that writes one copy must write
// the other.
void SIS_EDUnizona::ponAtributoTexto(const std::string& clave, const std::string& valor) {
  if (clave == "Zona") {
    zona = valor;
    zonas.assign(1, valor);
  } else if (clave == "equipo") {
    equipo = valor;
    equipoSistema = valor;
    equipos.assign(1, valor);
  } else if (clave == "Nombre") {
    ponNombre(valor);
  } else if (clave == "vVentilacion") {
    std::int32_t estado = 0;
    actualizarReal(vVentilacion, estado, valor, 0.0f, 1e15f, 0.0f);
  }
}

void SIS_EDUnizona::serviciosEquipo(bool& calienta, bool& enfria) const {
  // Both are cleared first, so a missing list, a missing name or a type not handled below means
  // neither service.
  calienta = enfria = false;
  bdEquipos* lista = bdEquipos::existente(bdLibreria::kPrograma);
  ObjetoBase* e = lista ? lista->dameItem(equipo) : nullptr;
  if (!e) return;
  switch (e->dameTipo()) {
    case EQ_ED_AireAire_SF::TIPO: enfria = true; break;
    case EQ_ED_AireAire_BDC::TIPO: calienta = enfria = true; break;
    case EQ_CalefaccionElectrica::TIPO: calienta = true; break;
    // This type states its services in its own attributes; only the exact text "True" counts as
    // yes.
    case EQ_RendimientoCte::TIPO: {
      std::string cal, ref;
      e->dameAtributoTexto("daCal", cal);
      e->dameAtributoTexto("daRef", ref);
      calienta = cal == "True";
      enfria = ref == "True";
      break;
    }
    default: break;
  }
}

void SIS_EDUnizona::marcarEspacios() {
  bool calienta = false, enfria = false;
  serviciosEquipo(calienta, enfria);
  Edificio* edificio = Edificio::dameInstancia("Edificio");
  for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
    // The name is looked for under each child of the building, and each match is marked. The cast
    // also drops an object of that name that is not a space.
    auto* espacio = dynamic_cast<Espacio*>(edificio->dameHijo(i)->buscarPorNombre(zona));
    if (!espacio) continue;
    if (calienta) espacio->ponCalefaccion();
    if (enfria) espacio->ponRefrigeracion();
    // Only a flow above 0 is added, so that a system without outdoor air
    // raises no "more than one system" warning.
    if (vVentilacion > 0) espacio->sumarCaudalVentilacion(vVentilacion);
  }
}

void SIS_EDUnizona::escribirXML(DocumentoXML&, pugi::xml_node nodo) {
  pugi::xml_node e = nodo.append_child(hvac::tipoSistema(TIPO)->etiqueta);
  e.append_attribute("nombre") = nombre.c_str();
  e.append_child("zona").text().set(zona.c_str());
  e.append_child("Equipo").text().set(equipo.c_str());
  e.append_child("vVentilacion").text().set(hvac::generalPunto(vVentilacion).c_str());
}

// Values go through the setter so that the base's lists are filled too. The pairs map element
// names to setter keys, which differ in case ("Equipo" to "equipo"). An absent child keeps the
// default, but an empty one still sets an empty name.
void SIS_EDUnizona::leerXML(const std::string& n, pugi::xml_node elemento) {
  ponNombre(n);
  const std::pair<const char*, const char*> hijos[] = {
      {"zona", "Zona"}, {"Equipo", "equipo"}, {"vVentilacion", "vVentilacion"}};
  for (auto [hijo, clave] : hijos)
    if (pugi::xml_node c = elemento.child(hijo)) ponAtributoTexto(clave, c.text().get());
}

void SIS_EDUnizona::escribirXMLSistema(DocumentoXML& documento, pugi::xml_node nodo) {
  pugi::xml_node e = nodo.append_child(hvac::tipoSistema(TIPO)->etiqueta);
  e.append_attribute("nombre") = ("S_" + nombre).c_str();
  e.append_child("zona").text().set(hvac::ponerComillas(zona).c_str());
  e.append_child("vVentilacion").text().set(hvac::generalPunto(vVentilacion).c_str());
  // The multiplier comes from the zone, not from the base's `multiplicador`.
  e.append_child("multiplicador").text().set(std::to_string(hvac::multiplicadorZona(zona)).c_str());
  if (ObjetoBase* eq = hvac::buscarEquipoParaMotor(equipo))
    eq->escribirXMLPropiedades(documento, e, true);
}

void SIS_EDUnizona::rellenarRejilla(plataforma::InformePDF& d) {
  hvac::filaPropiedad(d, "Nombre", nombre);
  hvac::filaPropiedad(d, "Tipo", grupo);
  hvac::filaPropiedad(d, "Zona", zona);
  bdEquipos* programa = bdEquipos::existente(bdLibreria::kPrograma);
  // With no equipment set the list is empty and no equipment rows appear; a name the list lacks
  // still gets both rows, the type blank.
  for (const std::string& n : equipos) {
    hvac::filaPropiedad(d, "Nombre Equipo", n);
    ObjetoBase* e = programa ? programa->dameItem(n) : nullptr;
    hvac::filaPropiedad(d, "Tipo Equipo", e ? e->dameGrupo() : std::string());
  }
  hvac::filaPropiedad(d, "Caudal de ventilación", hvac::decimales(vVentilacion, 1));
  d.nuevaLinea();
}
