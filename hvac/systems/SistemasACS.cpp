/*
 * Implements two hot-water systems, one for hot water alone and one that also heats zones, over a
 * shared list of demand names. The shared part adds up the demands and finds the minimum solar
 * share from climate zone, backing energy and litres a day. That minimum is the fallback when a
 * solar share is set, so equipment and demands must be in place before the share is read. It is
 * worked out anew at each call and is separate from the stored `contribucionSolarMinima`, which is
 * a plain attribute.
 */
#include "hvac/systems/SistemasACS.h"

#include "hvac/equipment/TiposEquipo.h"
#include "hvac/library/FilasInforme.h"
#include "hvac/library/TextosHVAC.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/systems/ContribucionSolar.h"
#include "model/project/Ciudad.h"

#include <cmath>

// --- What both hot-water kinds share -------------------------------------------

std::string SistemaConDemandas::dameDemandaACS(int i) {
  // A bad index gives an empty name and does not throw.
  if (i < 0 || i >= dameNumeroDemandasACS()) return {};
  return demandasACS[static_cast<std::size_t>(i)];
}

// Gathers zone, case and litres, then looks up the table. For example, an electric boiler in zone
// II with demands of 400 l taken 3 times and 100 l once gives 1300 l; the Joule row from 1000 l
// applies and the result is 63. The general case would give 30.
int SistemaConDemandas::calcularContribucionSolarMinima() {
  // The present share, cut to a whole number (62.9 becomes 62), is the answer when no minimum can
  // be found.
  const int actual = static_cast<int>(std::trunc(porcentajeES));
  // 0 lies outside zones 1 to 5, so if the city leaves it unset the lookup yields none and the
  // present share is returned.
  int zona = 0;
  Ciudad::dameInstancia()->dameAtributoEntero("Zona climática", zona);

  hvac::CasoSolar caso = hvac::CasoSolar::General;
  bdEquipos* equiposPrograma = bdEquipos::existente(bdLibreria::kPrograma);
  // Only the first equipment decides the case; an electric boiler further down the list has no
  // effect. The empty check must come before equipos[0].
  if (ObjetoBase* e = equiposPrograma && !equipos.empty() ? equiposPrograma->dameItem(equipos[0])
                                                          : nullptr) {
    std::string energia;
    e->dameAtributoTexto("tipoEnergia", energia);
    // Both conditions are needed: electric equipment of another type stays in the general case.
    if (e->dameTipo() == EQ_Caldera::TIPO && energia == "Electricidad") caso = hvac::CasoSolar::Joule;
  }

  // The building's daily demand: every demand of the system, each as many
  // times as its multiplier says.
  bddemandaACS* lista = bddemandaACS::existente(bdLibreria::kPrograma);
  // Tells "no demand found" from "demands that add up to 0 litres". The latter still goes to the
  // table and takes its first row.
  bool hay = false;
  double litros = 0;
  for (const std::string& n : demandasACS)
    if (ObjetoBase* d = lista ? lista->dameItem(n) : nullptr) {
      // A demand that leaves these unset counts as 0 litres, taken once.
      float diario = 0, veces = 1;
      d->dameAtributoReal("conACSDiario", diario);
      d->dameAtributoReal("multiplicador", veces);
      litros += static_cast<double>(diario) * static_cast<double>(veces);
      hay = true;
    }
  if (!hay) return actual;
  return hvac::contribucionSolarMinima(caso, zona, litros).value_or(actual);
}

// The fallback is computed before the update because it may depend on the present share. If no
// demand is found, a refused text leaves the old share without its decimals.
void SistemaConDemandas::ponPorcentajeES(const std::string& valor) {
  const float minimo = static_cast<float>(calcularContribucionSolarMinima());
  std::int32_t estado = 0;
  actualizarReal(porcentajeES, estado, valor, 0.0f, 100.0f, minimo);
}

// Prints the minimum computed now, not the stored `contribucionSolarMinima`, so the row follows
// changes in the demands, the equipment or the city.
void SistemaConDemandas::escribirFilaContribucionSolar(plataforma::InformePDF& d) {
  d.escribirLineaSeparacion();
  d.escribirFilaTabla({nombre, hvac::decimales(porcentajeES, 1),
                       hvac::decimales(calcularContribucionSolarMinima(), 1)},
                      {0.3f, 0.35f, 0.35f}, {"", "", ""});
}

// Demands are taken from the program list alone, in the system's order; a name not found there is
// skipped.
void SistemaConDemandas::escribirDemandas(DocumentoXML& documento, pugi::xml_node e) {
  bddemandaACS* lista = bddemandaACS::existente(bdLibreria::kPrograma);
  for (const std::string& n : demandasACS)
    if (ObjetoBase* d = lista ? lista->dameItem(n) : nullptr)
      d->escribirXMLPropiedades(documento, e, true);
}

// --- Domestic hot water --------------------------------------------------------

SIS_Acs::SIS_Acs(const std::string& n) : SistemaConDemandas(n) { ponClase(TIPO); }

// Keys not matched here go to the common ones. One unknown there too leaves `valor` unchanged.
void SIS_Acs::dameAtributoTexto(const std::string& clave, std::string& valor) {
  if (clave == "porcentajeES") valor = hvac::decimales(porcentajeES, 1);
  else if (clave == "tImpulsion") valor = hvac::decimales(tImpulsion, 1);
  else if (clave == "contribucionSolarMinima") valor = hvac::decimales(contribucionSolarMinima, 1);
  else if (clave == "EquipoAcumulador") valor = acumulador;
  else dameAtributoComun(clave, valor);
}

void SIS_Acs::dameAtributoReal(const std::string& clave, float& valor) {
  if (clave == "porcentajesES") valor = porcentajeES;
  else if (clave == "contribucionSolarMinima") valor = contribucionSolarMinima;
  else if (clave == "multiplicador") valor = static_cast<float>(multiplicador);
}

void SIS_Acs::dameAtributoEntero(const std::string& clave, int& valor) {
  if (clave == "multiplicador") valor = multiplicador;
}

// The share goes through ponPorcentajeES because its fallback depends on the system, while the
// other values have fixed ones. The tank's name is stored twice, in `acumulador` for this class
// and in `equipoAcumulador` for the base's dameAcumulador; both must change together.
void SIS_Acs::ponAtributoTexto(const std::string& clave, const std::string& valor) {
  std::int32_t estado = 0;
  if (clave == "porcentajeES") ponPorcentajeES(valor);
  else if (clave == "tImpulsion") actualizarReal(tImpulsion, estado, valor, 20.0f, 100.0f, 60.0f);
  else if (clave == "contribucionSolarMinima")
    actualizarReal(contribucionSolarMinima, estado, valor, 0.0f, 100.0f, 70.0f);
  else if (clave == "EquipoAcumulador") acumulador = equipoAcumulador = valor;
  else ponAtributoComun(clave, valor);
}

// The element order is free for leerXML, which finds children by name and follows its own order.
void SIS_Acs::escribirXML(DocumentoXML&, pugi::xml_node nodo) {
  pugi::xml_node e = hvac::elementoSistema(nodo, TIPO, nombre);
  escribirLista(e, "Equipos", "Equipo", equipos);
  hvac::hijo(e, "EquipoAcumulador", acumulador);
  hvac::hijo(e, "porcentajeES", hvac::generalPunto(porcentajeES));
  hvac::hijo(e, "contribucionSolarMinima", hvac::generalPunto(contribucionSolarMinima));
  hvac::hijo(e, "multiplicador", std::to_string(multiplicador));
  hvac::hijo(e, "tImpulsion", hvac::generalPunto(tImpulsion));
  escribirLista(e, "DemandasACS", "DemandaACS", demandasACS);
}

// Meant for a system just made: the two lists are appended to, not replaced.
void SIS_Acs::leerXML(const std::string& n, pugi::xml_node e) {
  ponNombre(n);
  leerLista(e, "Equipos", equipos);
  leerValor(e, "EquipoAcumulador");
  leerValor(e, "multiplicador");
  leerValor(e, "tImpulsion");
  leerLista(e, "DemandasACS", demandasACS);
  // Equipment and demands are in place: a refused share falls back to
  // this system's minimum.
  leerValor(e, "porcentajeES");
  // Comes last without harm, since the fallback of the share does not use this stored value.
  leerValor(e, "contribucionSolarMinima");
}

// The name gets the prefix "S_" in this output only; the project file keeps the plain name.
void SIS_Acs::escribirXMLSistema(DocumentoXML& d, pugi::xml_node nodo) {
  pugi::xml_node e = hvac::elementoSistema(nodo, TIPO, "S_" + nombre);
  hvac::hijo(e, "tImpulsion", hvac::generalPunto(tImpulsion));
  hvac::hijo(e, "porcentajeES", hvac::generalPunto(porcentajeES));
  hvac::hijo(e, "multiplicador", std::to_string(multiplicador));
  // "ninguno" is the text for no tank, compared exactly. Any other name is looked up, and skipped
  // if nothing is found.
  if (acumulador != "ninguno") escribirEquipo(d, e, acumulador);
  for (const std::string& n : equipos) escribirEquipo(d, e, n);
  escribirDemandas(d, e);
}

void SIS_Acs::rellenarRejilla(plataforma::InformePDF& d) {
  // Each row draws its own separator above it, so a continuation line written straight after a row
  // stays in the same box.
  auto fila = [&d](const std::string& titulo, const std::string& valor) {
    d.escribirLineaSeparacion();
    hvac::filaAbierta(d, titulo, valor, 1.0f);
  };
  fila("Nombre", nombre);
  fila("Tipo", grupo);
  for (const std::string& n : equipos) {
    fila("Nombre Equipo", n);
    fila("Tipo Equipo", grupoEquipo(n));
  }
  for (const std::string& n : demandasACS) fila("Nombre demanda ACS", n);
  fila("Nombre equipo acumulador", acumulador);
  fila("Porcentaje abastecido", hvac::general(porcentajeES));
  // Second line of the caption "Porcentaje abastecido" above; no separator may come between them.
  hvac::lineaAbierta(d, "con energia solar", 0.75f);
  fila("Temperatura impulsion (ºC)", hvac::decimales(tImpulsion, 1));
  d.escribirLineaSeparacion();
  fila("Multiplicador", std::to_string(multiplicador));
  d.escribirLineaSeparacion();
}

// --- Mixed heating and hot water -------------------------------------------------

SIS_Mixto::SIS_Mixto(const std::string& n) : SistemaConDemandas(n) { ponClase(TIPO); }

// The solar share answers to two spellings here and in the setter; removing either would break
// callers that use it.
void SIS_Mixto::dameAtributoTexto(const std::string& clave, std::string& valor) {
  if (clave == "Equipo") valor = equipo;
  else if (clave == "porcentajeES" || clave == "porcentajesES") valor = hvac::decimales(porcentajeES, 1);
  else if (clave == "contribucionSolarMinima") valor = hvac::decimales(contribucionSolarMinima, 1);
  else if (clave == "tImpulsionACS") valor = hvac::decimales(tImpulsionACS, 1);
  else if (clave == "tImpulsionCal") valor = hvac::decimales(tImpulsionCal, 1);
  else if (clave == "EquipoAcumulador") valor = acumulador;
  else dameAtributoComun(clave, valor);
}

void SIS_Mixto::dameAtributoReal(const std::string& clave, float& valor) {
  if (clave == "porcentajeES" || clave == "porcentajesES") valor = porcentajeES;
  else if (clave == "contribucionSolarMinima") valor = contribucionSolarMinima;
  else if (clave == "multiplicador") valor = static_cast<float>(multiplicador);
}

void SIS_Mixto::dameAtributoEntero(const std::string& clave, int& valor) {
  if (clave == "multiplicador") valor = multiplicador;
}

// "Equipo" sets the single name and the base's `equipoSistema` but leaves the list `equipos`
// alone, and it is the list that the solar minimum looks at. "tipoControl" and "zonaControl" are
// accepted and dropped.
void SIS_Mixto::ponAtributoTexto(const std::string& clave, const std::string& valor) {
  std::int32_t estado = 0;
  if (clave == "Equipo") equipo = equipoSistema = valor;
  else if (clave == "porcentajeES" || clave == "porcentajesES") ponPorcentajeES(valor);
  else if (clave == "contribucionSolarMinima")
    actualizarReal(contribucionSolarMinima, estado, valor, 0.0f, 100.0f, 70.0f);
  else if (clave == "tImpulsionACS")
    actualizarReal(tImpulsionACS, estado, valor, 20.0f, 100.0f, 50.0f);
  else if (clave == "tImpulsionCal")
    actualizarReal(tImpulsionCal, estado, valor, 20.0f, 100.0f, 80.0f);
  else if (clave == "EquipoAcumulador") acumulador = equipoAcumulador = valor;
  else if (clave != "tipoControl" && clave != "zonaControl") ponAtributoComun(clave, valor);
}

// Both the equipment list and the single "Equipo" are written, because neither is derived from the
// other on reading.
void SIS_Mixto::escribirXML(DocumentoXML&, pugi::xml_node nodo) {
  pugi::xml_node e = hvac::elementoSistema(nodo, TIPO, nombre);
  escribirLista(e, "Equipos", "Equipo", equipos);
  hvac::hijo(e, "Equipo", equipo);
  hvac::hijo(e, "EquipoAcumulador", acumulador);
  hvac::hijo(e, "porcentajeES", hvac::generalPunto(porcentajeES));
  hvac::hijo(e, "contribucionSolarMinima", hvac::generalPunto(contribucionSolarMinima));
  hvac::hijo(e, "tImpulsionACS", hvac::generalPunto(tImpulsionACS));
  hvac::hijo(e, "tImpulsionCal", hvac::generalPunto(tImpulsionCal));
  hvac::hijo(e, "multiplicador", std::to_string(multiplicador));
  escribirLista(e, "UnidadesTerminales", "Terminal", unidadesTerminales);
  escribirLista(e, "Zonas", "Zona", zonas);
  escribirLista(e, "DemandasACS", "DemandaACS", demandasACS);
}

// Equipment and demands must be read before the share. With an electric boiler first, zone II and
// 2500 l a day, a refused share becomes 66; with the lists still empty it would only fall back to
// the value already held. Units and zones play no part in that sum, so they can follow.
void SIS_Mixto::leerXML(const std::string& n, pugi::xml_node e) {
  ponNombre(n);
  leerLista(e, "Equipos", equipos);
  leerValor(e, "Equipo");
  leerValor(e, "EquipoAcumulador");
  leerLista(e, "DemandasACS", demandasACS);
  // For these five the element name is also the setter's key, which lets one loop serve them.
  for (const char* c :
       {"porcentajeES", "contribucionSolarMinima", "tImpulsionACS", "tImpulsionCal", "multiplicador"})
    leerValor(e, c);
  leerLista(e, "UnidadesTerminales", unidadesTerminales);
  leerLista(e, "Zonas", zonas);
}

// The single `equipo` and the zone list are not written: the equipment comes from `equipos`.
void SIS_Mixto::escribirXMLSistema(DocumentoXML& d, pugi::xml_node nodo) {
  pugi::xml_node e = hvac::elementoSistema(nodo, TIPO, "S_" + nombre);
  hvac::hijo(e, "porcentajeES", hvac::generalPunto(porcentajeES));
  hvac::hijo(e, "tImpulsionACS", hvac::generalPunto(tImpulsionACS));
  hvac::hijo(e, "tImpulsionCal", hvac::generalPunto(tImpulsionCal));
  hvac::hijo(e, "multiplicador", std::to_string(multiplicador));
  // Here the equipment goes before the tank, the reverse of SIS_Acs.
  for (const std::string& n : equipos) escribirEquipo(d, e, n);
  if (acumulador != "ninguno") escribirEquipo(d, e, acumulador);
  escribirUnidades(d, e);
  escribirDemandas(d, e);
}

void SIS_Mixto::rellenarRejilla(plataforma::InformePDF& d) {
  // Unlike the helper in SIS_Acs this one draws no separator, so the calls below place each line
  // themselves. A separator must follow the continuation line, not the row, wherever a caption
  // takes two lines.
  auto fila = [&d](const std::string& titulo, const std::string& valor) {
    hvac::filaAbierta(d, titulo, valor, 1.0f);
  };
  d.escribirLineaSeparacion();
  fila("Nombre", nombre);
  d.escribirLineaSeparacion();
  fila("Tipo", grupo);
  d.escribirLineaSeparacion();
  for (const std::string& n : equipos) {
    fila("Nombre Equipo", n);
    d.escribirLineaSeparacion();
    fila("Tipo Equipo", grupoEquipo(n));
  }
  d.escribirLineaSeparacion();
  // Goes by index because a unit's zone is asked for by position; a unit missing from the program
  // list shows a blank zone.
  for (int i = 0; i < dameNumeroUnidadesTerminales(); ++i) {
    fila("Nombre unidad terminal", dameUnidadTerminal(i));
    d.escribirLineaSeparacion();
    fila("Zona asociada", dameZonaUnidadTerminal(i));
  }
  d.escribirLineaSeparacion();
  for (const std::string& n : demandasACS) fila("Nombre demanda ACS", n);
  d.escribirLineaSeparacion();
  fila("Nombre equipo", acumulador);
  // Completes the caption "Nombre equipo" of the row above.
  hvac::lineaAbierta(d, "acumulador", 1.0f);
  d.escribirLineaSeparacion();
  fila("Porcentaje abastecido", hvac::general(porcentajeES));
  hvac::lineaAbierta(d, "con energia solar", 0.75f);
  d.escribirLineaSeparacion();
  fila("Temperatura impulsión", hvac::decimales(tImpulsionACS, 1));
  // Tells this temperature from the heating one below, whose first caption line is the same.
  hvac::lineaAbierta(d, "del ACS(ºC)", 0.75f);
  d.escribirLineaSeparacion();
  fila("Temperatura impulsión", hvac::decimales(tImpulsionCal, 1));
  hvac::lineaAbierta(d, "de la calefacción(ºC)", 0.75f);
  d.escribirLineaSeparacion();
  d.nuevaLinea();
}
