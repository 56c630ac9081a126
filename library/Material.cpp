#include "library/Material.h"

#include "core/Directorios.h"
#include "core/DocumentoXML.h"
#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "core/Formato.h"
#include "library/bdLibreria.h"

#include "platform/Numeros.h"

#include <memory>
#include <ostream>

namespace {

std::string g14(float v) { return plataforma::formatoC("%14.7g", static_cast<double>(v)); }

// The last n bytes of a text, not cutting a UTF-8 character.
std::string finalDe(const std::string& texto, std::size_t n) {
  if (texto.size() <= n) return texto;
  std::size_t inicio = texto.size() - n;
  while (inicio < texto.size() && (static_cast<unsigned char>(texto[inicio]) & 0xC0) == 0x80)
    ++inicio;
  return texto.substr(inicio);
}

// A keyword's bare or quoted text; false when the record lacks it.
bool leerPalabra(LeerBDL* lector, const char* clave, std::string& valor) {
  if (!lector || lector->leerTexto(clave, valor) == LeerBDL::AUSENTE) return false;
  Util::quitarComillas(valor);
  return true;
}

}  // namespace

Material::Material(const std::string& n) : ObjetoBase(n) {
  tipo = TIPO;
  grupo = "Otro";
  nombreCompleto = n;
  utilizado = false;
  imagen = Directorios::dameInstancia()->dameRutaImagenes("Ladrillo.bmp");
}

Material::~Material() = default;

void Material::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<Material>(n); });
}

// --- Attributes --------------------------------------------------------------------

void Material::dameAtributoTexto(const std::string& a, std::string& v) {
  if (a == "Nombre") v = nombre;
  else if (a == "Tipologia") v = tipologia;
  else if (a == "Imagen") v = imagen;
  else if (a == "Espesor") v = Formato::decimales(espesor, 3);
  else if (a == "EspesorMinimo") v = Formato::decimales(espesorMinimo, 3);
  else if (a == "EspesorMaximo") v = Formato::decimales(espesorMaximo, 3);
  else if (a == "Conductividad") v = Formato::decimales(conductividad, 3);
  else if (a == "Densidad") v = Formato::decimales(densidad, 0);
  else if (a == "Vapor P") v = Formato::formatoG(factorDifusividadVapor);
  else if (a == "Resistencia") v = Formato::decimales(resistencia, 3);
  else if (a == "Vapor R") v = Formato::decimales(resistividadVapor, 3);
  else if (a == "Calor especifico") v = Formato::decimales(calorEspecifico, 0);
  else if (a == "Grupo") v = grupo;
  else if (a == "Nombre completo") v = nombreCompleto;
  else if (a == "Murvane") v = nombreMurvane;
}

void Material::dameAtributoReal(const std::string& a, float& v) {
  if (a == "Espesor") v = espesor;
  else if (a == "EspesorMinimo") v = espesorMinimo;
  else if (a == "EspesorMaximo") v = espesorMaximo;
  else if (a == "Conductividad") v = conductividad;
  else if (a == "Densidad") v = densidad;
  else if (a == "Vapor P") v = factorDifusividadVapor;
  else if (a == "Resistencia") v = resistencia;
  else if (a == "Vapor R") v = resistividadVapor;
  else if (a == "Calor especifico") v = calorEspecifico;
}

void Material::dameAtributoLogico(const std::string& a, bool& v) {
  if (a == "Cambio Espesor") v = cambioEspesor;
}

void Material::dameColorAtributo(const std::string& a, int& e) {
  if (a == "Nombre") e = colorNombre;
  else if (a == "Tipologia") e = colorTipologia;
  else if (a == "Espesor") e = colorEspesor;
  else if (a == "Conductividad") e = colorConductividad;
  else if (a == "Densidad") e = colorDensidad;
  else if (a == "Vapor P") e = colorFactorDifusividadVapor;
  else if (a == "Resistencia") e = colorResistencia;
  else if (a == "Vapor R") e = colorResistividadVapor;
  else if (a == "Calor especifico") e = colorCalorEspecifico;
  else if (a == "Grupo") e = colorGrupo;
  else if (a == "Nombre completo") e = colorNombreCompleto;
}

void Material::ponAtributoTexto(const std::string& a, const std::string& v) {
  if (a == "Nombre") {
    if (!esNombreValido(v)) {
      colorNombre = ESTADO_ERRONEO;
      return;
    }
    if (!(padre && padre->esNombre(v))) nombre = v;
    colorNombre = ESTADO_ENTRADO;
  } else if (a == "Tipologia") {
    tipologia = v;
    colorTipologia = v == kPropiedades ? ESTADO_DEFECTO : ESTADO_ENTRADO;
  } else if (a == "Imagen") {
    imagen = v;
    colorImagen = v.empty() ? ESTADO_DEFECTO : ESTADO_ENTRADO;
  } else if (a == "Espesor") {
    actualizarReal(espesor, colorEspesor, v, 0.00001f, 5.0f, 0.1f);
  } else if (a == "EspesorMinimo") {
    actualizarReal(espesorMinimo, colorEspesorMinimo, v, 0.01f, 0.5f, 0.0001f);
  } else if (a == "EspesorMaximo") {
    actualizarReal(espesorMaximo, colorEspesorMaximo, v, 5.0f, 100.0f, 0.1f);
  } else if (a == "Conductividad") {
    actualizarReal(conductividad, colorConductividad, v, 0.00001f, 500.0f, 0.6f);
  } else if (a == "Densidad") {
    actualizarReal(densidad, colorDensidad, v, 0.00001f, 15000.0f, 1500.0f);
  } else if (a == "Vapor P") {
    actualizarReal(factorDifusividadVapor, colorFactorDifusividadVapor, v, 1.0f, 1e30f, 1.0f);
  } else if (a == "Resistencia") {
    actualizarReal(resistencia, colorResistencia, v, 0.00001f, 1000.0f, 0.2f);
  } else if (a == "Vapor R") {
    actualizarReal(resistividadVapor, colorResistividadVapor, v, 0.055f, 1e20f, 0.055f);
  } else if (a == "Calor especifico") {
    actualizarReal(calorEspecifico, colorCalorEspecifico, v, 0.00001f, 8000.0f, 800.0f);
  } else if (a == "Grupo") {
    grupo = v;
  } else if (a == "Nombre completo") {
    nombreCompleto = v;
  } else if (a == "Murvane") {
    nombreMurvane = v;
  }
}

void Material::ponAtributoReal(const std::string& a, float v) {
  if (a == "Espesor") espesor = v;
  else if (a == "Conductividad") conductividad = v;
  else if (a == "Densidad") densidad = v;
  else if (a == "Vapor P") factorDifusividadVapor = v;
  else if (a == "Resistencia") resistencia = v;
  else if (a == "Vapor R") resistividadVapor = v;
  else if (a == "Calor especifico") calorEspecifico = v;
}

void Material::ponAtributoLogico(const std::string& a, bool v) {
  if (a == "Cambio Espesor") cambioEspesor = v;
  else if (a == "Utilizado") utilizado = v;
}

// --- Records -----------------------------------------------------------------------

void Material::leerBDL(LeerBDL* lector) {
  colorNombre = ESTADO_LEIDO;
  std::string t;
  if (leerPalabra(lector, "TYPE", t)) {
    if (t == "PROPERTIES") tipologia = kPropiedades;
    else if (t == "RESISTANCE") tipologia = kResistencia;
  }
  leerTexto(lector, "NAME", nombreCompleto, colorNombreCompleto);
  if (lector && lector->leerTexto("GROUP", t) != LeerBDL::AUSENTE) {
    leerTexto(lector, "GROUP", grupo, colorGrupo);
    if (grupo.empty()) grupo = "Otro";
  }
  leerTexto(lector, "IMAGE", imagen, colorImagen);
  leerReal(lector, "CONDUCTIVITY", &conductividad, &colorConductividad);
  leerReal(lector, "THICKNESS", &espesor, &colorEspesor);
  cambioEspesor = !(leerPalabra(lector, "THICKNESS_CHANGE", t) && t == "NO");
  leerReal(lector, "THICKNESS_MAX", &espesorMaximo, &colorEspesorMaximo);
  leerReal(lector, "THICKNESS_MIN", &espesorMinimo, &colorEspesorMinimo);
  leerReal(lector, "DENSITY", &densidad, &colorDensidad);
  leerReal(lector, "SPECIFIC-HEAT", &calorEspecifico, &colorCalorEspecifico);
  leerReal(lector, "VAPOUR-DIFFUSIVITY-FACTOR", &factorDifusividadVapor,
           &colorFactorDifusividadVapor);
  leerReal(lector, "RESISTANCE", &resistencia, &colorResistencia);
  leerReal(lector, "VAPOUR-RESISTIVITY", &resistividadVapor, &colorResistividadVapor);
  std::int32_t estadoMurvane = 0;
  leerTexto(lector, "NAME_MURVANE", nombreMurvane, estadoMurvane);
  if (leerPalabra(lector, "LIBRARY", t) && t == "YES") ponLibreria();
  utilizado = leerPalabra(lector, "UTIL", t) && t == "YES";
}

void Material::leerBDLAbreviado(LeerBDL* lector) {
  std::string t;
  if (leerPalabra(lector, "TYPE", t)) {
    if (t == "PROPERTIES") tipologia = kPropiedades;
    else if (t == "RESISTANCE") tipologia = kResistencia;
  }
  leerTexto(lector, "NAME", nombreCompleto, colorNombreCompleto);
  leerTexto(lector, "GROUP", grupo, colorGrupo);
  leerTexto(lector, "IMAGE", imagen, colorImagen);
  leerReal(lector, "TH", &espesor, &colorEspesor);
  leerReal(lector, "COND", &conductividad, &colorConductividad);
  leerReal(lector, "DENS", &densidad, &colorDensidad);
  leerReal(lector, "S-H", &calorEspecifico, &colorCalorEspecifico);
  leerReal(lector, "V-DIF", &factorDifusividadVapor, &colorFactorDifusividadVapor);
  leerReal(lector, "RESISTANCE", &resistencia, &colorResistencia);
  leerReal(lector, "V-RES", &resistividadVapor, &colorResistividadVapor);
  if (leerPalabra(lector, "LIBRARY", t) && t == "YES") ponLibreria();
  utilizado = leerPalabra(lector, "UTIL", t) && t == "YES";
}

void Material::escribirRegistro(std::ostream& f, bool proyecto) {
  if (libreria) return;
  f << "\"" << nombre << "\" = MATERIAL\n";
  if (esPorPropiedades()) {
    f << "    TYPE              = PROPERTIES\n"
      << "    THICKNESS         = " << g14(espesor) << "\n";
    if (proyecto)
      f << (cambioEspesor ? "    THICKNESS_CHANGE         = YES\n"
                          : "    THICKNESS_CHANGE         = NO\n");
    else
      f << (cambioEspesor ? "    THICKNESS_CHANGE  =        YES" : "    THICKNESS_CHANGE  =        NO");
    f << "    THICKNESS_MAX         = " << g14(espesorMaximo) << "\n"
      << "    THICKNESS_MIN         = " << g14(espesorMinimo) << "\n"
      << "    CONDUCTIVITY      = " << g14(conductividad) << "\n"
      << "    DENSITY           = " << g14(densidad) << "\n"
      << "    SPECIFIC-HEAT     = " << g14(calorEspecifico) << "\n";
  } else {
    f << "    TYPE               = RESISTANCE\n"
      << "    RESISTANCE         = " << g14(resistencia) << "\n"
      << "    VAPOUR-RESISTIVITY = " << g14(resistividadVapor) << "\n";
  }
  f << "    VAPOUR-DIFFUSIVITY-FACTOR = " << g14(factorDifusividadVapor) << "\n"
    << "    NAME          = \"" << nombreCompleto << "\"\n";
  if (!grupo.empty()) f << "    GROUP         = \"" << grupo << "\"\n";
  f << "    IMAGE          = \"" << imagen << "\"\n"
    << "    NAME_MURVANE   = \"" << nombreMurvane << "\"\n"
    << "    LIBRARY       = NO\n"
    << (utilizado ? "    UTIL          =  YES\n" : "    UTIL          =  NO\n")
    << "    ..\n";
}

void Material::escribirBDL(std::ostream& f) { escribirRegistro(f, false); }

void Material::escribirBDLProyecto(std::ostream& f) { escribirRegistro(f, true); }

void Material::escribirCalculo(std::ostream& f) {
  if (!utilizado) return;
  if (nombreMurvane.empty()) nombreMurvane = finalDe(nombre, 32);
  f << "\"" << nombreMurvane << "\" = MATERIAL\n";
  if (esPorPropiedades()) {
    f << "    TYPE              = PROPERTIES\n"
      << "    THICKNESS         = " << g14(espesor) << "\n"
      << "    CONDUCTIVITY      = " << g14(conductividad) << "\n"
      << "    DENSITY           = " << g14(densidad) << "\n"
      << "    SPECIFIC-HEAT     = " << g14(calorEspecifico) << "\n";
  } else {
    f << "    TYPE               = RESISTANCE\n"
      << "    RESISTANCE         = " << g14(resistencia) << "\n";
  }
  f << "    ..\n";
}

void Material::escribirXML(DocumentoXML& d, pugi::xml_node nodo) {
  pugi::xml_node m = d.anadirNodo(nodo, "Material");
  d.ponAtributo(m, "name", nombre);
  auto hijo = [&](pugi::xml_node padreXml, const char* etiqueta, const std::string& texto) {
    d.ponTexto(d.anadirNodo(padreXml, etiqueta), texto);
  };
  if (esPorPropiedades()) {
    pugi::xml_node p = d.anadirNodo(m, "typeProperties");
    hijo(p, "conductivity", Formato::general(conductividad));
    hijo(p, "thickness", Formato::general(espesor));
    hijo(p, "density", Formato::general(densidad));
    hijo(p, "specific-heat", Formato::general(calorEspecifico));
    hijo(p, "vapour-diffusivity-factor", Formato::general(factorDifusividadVapor));
  } else {
    pugi::xml_node r = d.anadirNodo(m, "typeResistance");
    hijo(r, "resistance", Formato::general(resistencia));
    hijo(r, "vapour-resistivity", Formato::general(resistividadVapor));
  }
  hijo(m, "library", libreria ? "YES" : "NO");
  hijo(m, "group", grupo);
  hijo(m, "image", imagen);
  hijo(m, "nameMurvane", nombreMurvane);
}

void Material::copiarAtributosDe(ObjetoBase* origen) {
  auto* otro = dynamic_cast<Material*>(origen);
  if (!otro || otro == this) return;
  std::string texto;
  otro->dameAtributoTexto("Tipologia", texto);
  ponAtributoTexto("Tipologia", texto);
  for (const char* a : {"Espesor", "Conductividad", "Densidad", "Calor especifico", "Vapor P",
                        "Resistencia", "Vapor R"}) {
    float v = 0;
    otro->dameAtributoReal(a, v);
    ponAtributoReal(a, v);
  }
  // The thickness bounds are copied as they stand, without the typed-value
  // checks.
  espesorMinimo = otro->espesorMinimo;
  espesorMaximo = otro->espesorMaximo;
  cambioEspesor = otro->cambioEspesor;
  for (const char* a : {"Grupo", "Nombre completo", "Imagen", "Murvane"}) {
    otro->dameAtributoTexto(a, texto);
    ponAtributoTexto(a, texto);
  }
  if (otro->esLibreria()) ponLibreria();
}

void Material::rellenarFilaResumen(std::vector<std::string>& fila) {
  if (!utilizado) return;
  fila.push_back(nombreCompleto);
  fila.push_back(tipologia);
  fila.push_back(Formato::decimales(conductividad, 3));
  fila.push_back(Formato::decimales(densidad, 2));
  fila.push_back(Formato::decimales(calorEspecifico, 2));
  fila.push_back(Formato::formatoG(factorDifusividadVapor));
  fila.push_back(Formato::decimales(resistencia, 2));
  fila.push_back(libreria && grupo != "Aislantes" ? "--" : "SI");
}
