#include "hvac/systems/SistemasMultizona.h"

#include "hvac/library/FilasInforme.h"
#include "hvac/library/TextosHVAC.h"
#include "hvac/terminals/UnidadesTerminales.h"

// --- Direct expansion -------------------------------------------------------

const VarianteED SIS_Multizona_ED::kVariante{TIPO, true, false};
const VarianteED SIS_Multizona_ED2::kVariante{TIPO, false, true};

SistemaMultizonaED::SistemaMultizonaED(const std::string& n, const VarianteED& v)
    : SistemaConUnidades(n), variante(v) {
  ponClase(v.tipo);
}

void SistemaMultizonaED::dameAtributoTexto(const std::string& clave, std::string& valor) {
  if (clave == "Equipo") valor = equipo;
  else if (variante.recuperacion && clave == "recuperacionCalor") valor = recuperacionCalor;
  else dameAtributoComun(clave, valor);
}

void SistemaMultizonaED::ponAtributoTexto(const std::string& clave, const std::string& valor) {
  if (clave == "Equipo") {
    equipo = equipoSistema = valor;
    equipos.assign(1, valor);
  } else if (variante.recuperacion && clave == "recuperacionCalor") {
    recuperacionCalor = valor;
  } else {
    ponAtributoComun(clave, valor);
  }
}

bool SistemaMultizonaED::unidadTerminalCalienta(int i) {
  UnidadesTerminales* u = unidad(i);
  return u && u->calienta();
}

bool SistemaMultizonaED::unidadTerminalEnfria(int i) {
  UnidadesTerminales* u = unidad(i);
  return u && u->enfria();
}

float SistemaMultizonaED::dameVentilacionUnidadTerminal(int i) {
  UnidadesTerminales* u = unidad(i);
  return u ? u->dameReal("vVentilacion") : 0.0f;
}

void SistemaMultizonaED::escribirXML(DocumentoXML&, pugi::xml_node nodo) {
  pugi::xml_node e = hvac::elementoSistema(nodo, variante.tipo, nombre);
  hvac::hijo(e, "Equipo", equipo);
  if (variante.recuperacion) hvac::hijo(e, "recuperacionCalor", recuperacionCalor);
  hvac::hijo(e, "multiplicador", std::to_string(multiplicador));
  escribirLista(e, "UnidadesTerminales", "Terminal", unidadesTerminales);
  escribirLista(e, "Zonas", "Zona", zonas);
}

void SistemaMultizonaED::leerXML(const std::string& n, pugi::xml_node e) {
  ponNombre(n);
  leerValor(e, "Equipo");
  leerValor(e, "multiplicador");
  if (variante.recuperacion) leerValor(e, "recuperacionCalor");
  leerLista(e, "UnidadesTerminales", unidadesTerminales);
  leerLista(e, "Zonas", zonas);
}

void SistemaMultizonaED::escribirXMLSistema(DocumentoXML& d, pugi::xml_node nodo) {
  pugi::xml_node e =
      hvac::elementoSistema(nodo, variante.tipo, (variante.prefijoMotor ? "S_" : "") + nombre);
  hvac::hijo(e, "multiplicador", std::to_string(multiplicador));
  escribirEquipo(d, e, equipo);
  escribirUnidades(d, e);
}

void SistemaMultizonaED::rellenarRejilla(plataforma::InformePDF& d) {
  hvac::filaPropiedad(d, "Nombre", nombre);
  hvac::filaPropiedad(d, "Tipo", grupo);
  filasEquipos(d);
  filasUnidades(d);
  if (variante.recuperacion) {
    d.escribirLineaSeparacion();
    hvac::filaAbierta(d, "Capacidad de recuperacion", recuperacionCalor == "No tiene" ? "No" : "Si",
                      1.0f);
    hvac::lineaAbierta(d, "de calor", 0.75f);
    d.escribirLineaSeparacion();
  }
  d.nuevaLinea();
}

// --- Ducted ------------------------------------------------------------------

const VarianteCD SIS_Multizona_CD::kVariante{TIPO, true, false};
const VarianteCD SIS_Multizona_CD2::kVariante{TIPO, false, true};

SistemaMultizonaCD::SistemaMultizonaCD(const std::string& n, const VarianteCD& v)
    : SistemaConUnidades(n), variante(v) {
  ponClase(v.tipo);
}

void SistemaMultizonaCD::dameAtributoTexto(const std::string& clave, std::string& valor) {
  if (clave == "Equipo") valor = equipo;
  else if (clave == "zonaControl") valor = zonaControl;
  else if (clave == "vVentilacion") valor = hvac::decimales(vVentilacion, 2);
  else if (!variante.retorno) dameAtributoComun(clave, valor);
  else if (clave == "vRetorno") valor = hvac::decimales(vRetorno, 3);
  else if (clave == "enfriamientoGratuito") valor = enfriamientoGratuito;
  else if (clave == "recuperacionCalor") valor = recuperacionCalor;
  else if (clave == "eficienciaRecuperador") valor = hvac::decimales(eficienciaRecuperador, 2);
  else dameAtributoComun(clave, valor);
}

void SistemaMultizonaCD::ponAtributoTexto(const std::string& clave, const std::string& valor) {
  std::int32_t estado = 0;
  if (clave == "Equipo") {
    equipo = equipoSistema = valor;
    equipos.assign(1, valor);
  } else if (clave == "vVentilacion") {
    actualizarReal(vVentilacion, estado, valor, 0.0f, 1e11f, 0.0f);
  } else if (clave == "zonaControl") {
    zonaControl = valor;
  } else if (!variante.retorno) {
    ponAtributoComun(clave, valor);
  } else if (clave == "vRetorno") {
    actualizarReal(vRetorno, estado, valor, 0.0f, 1e11f, 0.0f);
  } else if (clave == "enfriamientoGratuito") {
    enfriamientoGratuito = valor;
  } else if (clave == "recuperacionCalor") {
    recuperacionCalor = valor;
  } else if (clave == "eficienciaRecuperador") {
    actualizarReal(eficienciaRecuperador, estado, valor, 0.0f, 1.0f, 0.0f);
  } else {
    ponAtributoComun(clave, valor);
  }
}

// The number the unit holds, not its one-decimal text.
float SistemaMultizonaCD::dameCaudalImpulsionUnidad(int i) {
  UnidadesTerminales* u = unidad(i);
  return u ? u->dameReal("vImpulsionNom") : 0.0f;
}

float SistemaMultizonaCD::dameCaudalImpulsionZona(const std::string& zona) {
  float suma = 0.0f;
  for (int i = 0; i < dameNumeroUnidadesTerminales(); ++i)
    if (UnidadesTerminales* u = unidad(i); u && u->dameZona() == zona)
      suma += u->dameReal("vImpulsionNom");
  return suma;
}

float SistemaMultizonaCD::dameCaudalImpulsionTotal() {
  float suma = 0.0f;
  for (int i = 0; i < dameNumeroUnidadesTerminales(); ++i) suma += dameCaudalImpulsionUnidad(i);
  return suma;
}

int SistemaMultizonaCD::dameNumeroUnidadesZona(const std::string& zona) {
  int n = 0;
  for (int i = 0; i < dameNumeroUnidadesTerminales(); ++i)
    if (UnidadesTerminales* u = unidad(i); u && u->dameZona() == zona) ++n;
  return n;
}

float SistemaMultizonaCD::repartirVentilacion(float a, float b) {
  if (!(b > 0.0f)) return 0.0f;
  return static_cast<float>(static_cast<long double>(vVentilacion) * a / b);
}

void SistemaMultizonaCD::escribirXML(DocumentoXML&, pugi::xml_node nodo) {
  pugi::xml_node e = hvac::elementoSistema(nodo, variante.tipo, nombre);
  hvac::hijo(e, "Equipo", equipo);
  hvac::hijo(e, "zonaControl", zonaControl);
  hvac::hijo(e, "vVentilacion", hvac::generalPunto(vVentilacion));
  if (variante.retorno) {
    hvac::hijo(e, "vRetorno", hvac::generalPunto(vRetorno));
    hvac::hijo(e, "enfriamientoGratuito", enfriamientoGratuito);
    hvac::hijo(e, "recuperacionCalor", recuperacionCalor);
    hvac::hijo(e, "eficienciaRecuperador", hvac::generalPunto(eficienciaRecuperador));
  }
  hvac::hijo(e, "multiplicador", std::to_string(multiplicador));
  escribirLista(e, "UnidadesTerminales", "Terminal", unidadesTerminales);
  escribirLista(e, "Zonas", "Zona", zonas);
}

void SistemaMultizonaCD::leerXML(const std::string& n, pugi::xml_node e) {
  ponNombre(n);
  for (const char* c : {"Equipo", "multiplicador", "zonaControl", "vVentilacion"}) leerValor(e, c);
  if (variante.retorno)
    for (const char* c :
         {"vRetorno", "enfriamientoGratuito", "recuperacionCalor", "eficienciaRecuperador"})
      leerValor(e, c);
  leerLista(e, "UnidadesTerminales", unidadesTerminales);
  leerLista(e, "Zonas", zonas);
}

void SistemaMultizonaCD::escribirXMLSistema(DocumentoXML& d, pugi::xml_node nodo) {
  pugi::xml_node e =
      hvac::elementoSistema(nodo, variante.tipo, (variante.prefijoMotor ? "S_" : "") + nombre);
  if (variante.retorno) {
    // The outdoor air reaches the engine through the spaces it was shared
    // among.
    hvac::hijo(e, "vRetorno", hvac::generalPunto(vRetorno));
    hvac::hijo(e, "enfriamientoGratuito", hvac::ponerComillas(enfriamientoGratuito));
    hvac::hijo(e, "recuperacionCalor", hvac::ponerComillas(recuperacionCalor));
    hvac::hijo(e, "eficienciaRecuperador", hvac::generalPunto(eficienciaRecuperador));
    hvac::hijo(e, "zonaControl", hvac::ponerComillas(zonaControl));
  } else {
    hvac::hijo(e, "zonaControl", hvac::ponerComillas(zonaControl));
    hvac::hijo(e, "vVentilacion", hvac::generalPunto(vVentilacion));
  }
  hvac::hijo(e, "multiplicador", std::to_string(multiplicador));
  escribirEquipo(d, e, equipo);
  escribirUnidades(d, e);
}

void SistemaMultizonaCD::rellenarRejilla(plataforma::InformePDF& d) {
  hvac::filaPropiedad(d, "Nombre", nombre);
  hvac::filaPropiedad(d, "Tipo", grupo);
  filasEquipos(d);
  filasUnidades(d);
  if (!variante.retorno) {
    hvac::filaPropiedad(d, "Zona de control", zonaControl);
    d.escribirLineaSeparacion();
    hvac::filaAbierta(d, "Caudal de aire exterior", hvac::general(vVentilacion), 1.0f);
    hvac::lineaAbierta(d, "impulsado (m³/h)", 0.75f);
    d.escribirLineaSeparacion();
    hvac::filaAbierta(d, "Caudal de aire exterior", hvac::general(vVentilacion), 1.0f);
  } else {
    d.escribirLineaSeparacion();
    hvac::filaAbierta(d, "Caudal de aire retornado", hvac::decimales(vRetorno, 1), 1.0f);
    hvac::lineaAbierta(d, "desde las zonas", 0.75f);
    hvac::lineaAbierta(d, "acondicionadas", 0.75f);
    d.escribirLineaSeparacion();
    hvac::filaPropiedad(d, "Recuparación de calor", recuperacionCalor == "No tiene" ? "NO" : "SI");
    hvac::filaPropiedad(d, "Eficiencia del recuperador", hvac::decimales(eficienciaRecuperador, 2));
    const char* gratuito = enfriamientoGratuito == "No tiene"                  ? "NO"
                           : enfriamientoGratuito == "Control por temperatura" ? "Control por temperatura"
                                                                               : "Control por entalpía";
    hvac::filaPropiedad(d, "Enfriamiento gratuito", gratuito);
    hvac::filaPropiedad(d, "Caudal ventilación", hvac::decimales(vVentilacion, 2));
  }
  d.nuevaLinea();
}

// --- Hot-water heating --------------------------------------------------------

SIS_Cal_Multizona_Agua::SIS_Cal_Multizona_Agua(const std::string& n) : SistemaConUnidades(n) {
  ponClase(TIPO);
}

void SIS_Cal_Multizona_Agua::dameAtributoTexto(const std::string& clave, std::string& valor) {
  if (clave == "Equipo") valor = equipo;
  else if (clave == "tImpulsion") valor = hvac::decimales(tImpulsion, 1);
  else if (clave == "EquipoAcumulador") valor = acumulador;
  else dameAtributoComun(clave, valor);
}

void SIS_Cal_Multizona_Agua::ponAtributoTexto(const std::string& clave, const std::string& valor) {
  if (clave == "Equipo") {
    equipo = equipoSistema = valor;
    equipos.assign(1, valor);
  } else if (clave == "tImpulsion") {
    std::int32_t estado = 0;
    actualizarReal(tImpulsion, estado, valor, 20.0f, 100.0f, 80.0f);
  } else if (clave == "EquipoAcumulador") {
    acumulador = equipoAcumulador = valor;
  } else if (clave != "tipoControl" && clave != "zonaControl") {
    ponAtributoComun(clave, valor);
  }
}

void SIS_Cal_Multizona_Agua::escribirXML(DocumentoXML&, pugi::xml_node nodo) {
  pugi::xml_node e = hvac::elementoSistema(nodo, TIPO, nombre);
  escribirLista(e, "Equipos", "Equipo", equipos);
  if (acumulador != "ninguno") hvac::hijo(e, "EquipoAcumulador", acumulador);
  hvac::hijo(e, "tImpulsion", hvac::generalPunto(tImpulsion));
  hvac::hijo(e, "multiplicador", std::to_string(multiplicador));
  escribirLista(e, "UnidadesTerminales", "Terminal", unidadesTerminales);
  escribirLista(e, "Zonas", "Zona", zonas);
}

void SIS_Cal_Multizona_Agua::leerXML(const std::string& n, pugi::xml_node e) {
  ponNombre(n);
  leerValor(e, "tImpulsion");
  leerValor(e, "multiplicador");
  if (pugi::xml_node lista = e.child("Equipos")) {
    // One equipment: the last of the list stays.
    for (pugi::xml_node h : lista.children())
      if (h.type() == pugi::node_element && *h.text().get()) ponAtributoTexto("Equipo", h.text().get());
  } else {
    leerValor(e, "Equipo");
  }
  leerValor(e, "EquipoAcumulador");
  leerLista(e, "UnidadesTerminales", unidadesTerminales);
  leerLista(e, "Zonas", zonas);
}

void SIS_Cal_Multizona_Agua::escribirXMLSistema(DocumentoXML& d, pugi::xml_node nodo) {
  pugi::xml_node e = hvac::elementoSistema(nodo, TIPO, "S_" + nombre);
  for (const std::string& n : equipos) escribirEquipo(d, e, n);
  if (acumulador != "ninguno") escribirEquipo(d, e, acumulador);
  escribirUnidades(d, e);
  // The supply temperature in the point form, whatever the region.
  e.prepend_child("tImpulsion").text().set(hvac::generalPunto(tImpulsion).c_str());
  e.insert_child_after("multiplicador", e.first_child())
      .text()
      .set(std::to_string(multiplicador).c_str());
}

void SIS_Cal_Multizona_Agua::rellenarRejilla(plataforma::InformePDF& d) {
  hvac::filaPropiedad(d, "Nombre", nombre);
  hvac::filaPropiedad(d, "Tipo", grupo);
  filasEquipos(d);
  filasUnidades(d);
  hvac::filaPropiedad(d, "Temperatura impulsión (ºC)", hvac::decimales(tImpulsion, 1));
  hvac::filaPropiedad(d, "multiplicador", std::to_string(multiplicador));
  d.nuevaLinea();
}
