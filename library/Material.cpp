#include "library/Material.h"

#include "library/CamposLibreria.h"

#include "core/DocumentoXML.h"
#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "core/Formato.h"
#include "library/bdLibreria.h"

#include "platform/Numeros.h"

#include <cmath>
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

std::string Material::imagenDeGrupo(const std::string& grupo) {
  static const std::pair<const char*, const char*> kImagenes[] = {
      {"Fábricas de ladrillo", "Ladrillo.bmp"}, {"Hormigones", "Hormigon.bmp"}, {"Aislantes", "Aislante.bmp"},
      {"Morteros", "Mortero.bmp"},             {"Maderas", "Madera.bmp"},      {"Cámaras de aire", "Camara.bmp"},
      {"Yesos", "Yeso.bmp"}};
  for (const auto& [g, imagen] : kImagenes)
    if (grupo == g) return imagen;
  return {};
}

Material::Material(const std::string& n) : ObjetoBase(n) {
  tipo = TIPO;
  grupo = "Otro";
  nombreCompleto = n;
  utilizado = false;
  imagen = kImagenNueva;
}

Material::~Material() = default;

void Material::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<Material>(n); });
}

// --- Attributes --------------------------------------------------------------------

namespace {
Material& material(ObjetoBase& o) { return static_cast<Material&>(o); }
}  // namespace

// Numbers are also set as reals, unchecked (not the thickness limits).
const campos::Tabla Material::kCampos{"Material", [] {
  using M = Material;
  auto numero = [](const char* n, float M::*v, std::int32_t M::*e, float mn, float mx, float d, int forma) {
    return campos::real(n, v, e, mn, mx, d, forma).con(campos::kPonReal);
  };
  return std::vector<campos::Campo>{
      campos::nombreObjeto("Nombre").conEstado(&M::colorNombre).alPonerTexto(libreria::ponerNombre<M, &M::colorNombre>),
      campos::texto("Tipologia", &M::tipologia)
          .conEstado(&M::colorTipologia)
          .alPonerTexto([](ObjetoBase& o, const std::string& v) {
            Material& m = material(o);
            m.tipologia = v;
            m.colorTipologia = v == kPropiedades ? ESTADO_DEFECTO : ESTADO_ENTRADO;
          }),
      campos::texto("Imagen", &M::imagen).alPonerTexto([](ObjetoBase& o, const std::string& v) {
        Material& m = material(o);
        m.imagen = v;
        m.colorImagen = v.empty() ? ESTADO_DEFECTO : ESTADO_ENTRADO;
      }),
      numero("Espesor", &M::espesor, &M::colorEspesor, 0.00001f, 5.0f, 0.1f, 3).enRegistro("THICKNESS").enUnidad("m"),
      campos::real("EspesorMinimo", &M::espesorMinimo, &M::colorEspesorMinimo, 0.01f, 0.5f, 0.0001f, 3)
          .sin(campos::kDameColor),
      // No more than a file's thickness bound is read as (a typed 100 m came
      // back refused).
      campos::real("EspesorMaximo", &M::espesorMaximo, &M::colorEspesorMaximo, 5.0f, kEspesorPosible, 0.1f, 3)
          .sin(campos::kDameColor),
      numero("Conductividad", &M::conductividad, &M::colorConductividad, 0.00001f, 500.0f, 0.6f, 3)
          .enRegistro("CONDUCTIVITY")
          .enUnidad("W/mK"),
      numero("Densidad", &M::densidad, &M::colorDensidad, 0.00001f, 15000.0f, 1500.0f, 0)
          .enRegistro("DENSITY")
          .enUnidad("kg/m³"),
      numero("Vapor P", &M::factorDifusividadVapor, &M::colorFactorDifusividadVapor, 1.0f, 1e30f, 1.0f,
             campos::kFormaG)
          .enRegistro("VAPOUR-DIFFUSIVITY-FACTOR"),
      // At most 100 m²K/W, the engine's (20 m of the best insulation).
      numero("Resistencia", &M::resistencia, &M::colorResistencia, 0.00001f, 100.0f, 0.2f, 3)
          .enRegistro("RESISTANCE")
          .enUnidad("m²K/W"),
      numero("Vapor R", &M::resistividadVapor, &M::colorResistividadVapor, 0.055f, 1e20f, 0.055f, 3)
          .enRegistro("VAPOUR-RESISTIVITY"),
      numero("Calor especifico", &M::calorEspecifico, &M::colorCalorEspecifico, 0.00001f, 8000.0f, 800.0f, 0)
          .enRegistro("SPECIFIC-HEAT")
          .enUnidad("J/kgK"),
      campos::texto("Grupo", &M::grupo).conEstado(&M::colorGrupo),
      campos::texto("Nombre completo", &M::nombreCompleto).conEstado(&M::colorNombreCompleto),
      campos::texto("Murvane", &M::nombreMurvane),
      campos::logico("Cambio Espesor", &M::cambioEspesor),
      campos::logico("Utilizado", &M::utilizado).sin(campos::kDameLogico)};
}(), nullptr, "MATERIAL"};

// --- Records -----------------------------------------------------------------------

namespace {

// The thickness bounds a material offers its constructions are read within
// what a building layer can be: the fields' own ranges are those typing is
// held to, which the shipped catalogue does not keep (0.001 and 2 m).  A
// value outside is noted for the file's reader (with its record and key)
// and the bound keeps what it had.
void leerLimiteEspesor(LeerBDL* lector, const std::string& registro, const char* clave, float& valor,
                       std::int32_t& estado) {
  float v = valor;
  if (!lector || lector->leerReal(clave, v) == LeerBDL::AUSENTE) return;
  estado = ESTADO_LEIDO;
  if (Material::espesorPosible(v)) valor = v;
  else campos::anotarRechazo(Material::fueraDeEspesor(registro, clave, v));
}

}  // namespace

std::string Material::fueraDeEspesor(const std::string& registro, const char* clave, float v) {
  return "\"" + registro + "\", " + clave + " = " + plataforma::formatoC("%g", static_cast<double>(v)) +
         ": fuera de rango (admite de 0 a " + plataforma::formatoC("%g", static_cast<double>(kEspesorPosible)) + " m)";
}

void Material::leerImagen(LeerBDL* lector) {
  // A path written by another installation keeps its file name only; a
  // record without a picture takes its group's.
  std::string t;
  const bool propia = lector && lector->leerTexto("IMAGE", t) != LeerBDL::AUSENTE;
  leerTexto(lector, "IMAGE", imagen, colorImagen);
  imagen = propia ? Util::dameNombreFichero(imagen) : imagenDeGrupo(grupo);
}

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
  leerImagen(lector);
  const campos::Tabla& tabla = kCampos;
  leerCampo(lector, tabla.de(&Material::conductividad));
  leerCampo(lector, tabla.de(&Material::espesor));
  cambioEspesor = !(leerPalabra(lector, "THICKNESS_CHANGE", t) && t == "NO");
  leerLimiteEspesor(lector, nombre, "THICKNESS_MAX", espesorMaximo, colorEspesorMaximo);
  leerLimiteEspesor(lector, nombre, "THICKNESS_MIN", espesorMinimo, colorEspesorMinimo);
  for (float Material::*v : {&Material::densidad, &Material::calorEspecifico, &Material::factorDifusividadVapor,
                             &Material::resistencia, &Material::resistividadVapor})
    leerCampo(lector, tabla.de(v));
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
  leerImagen(lector);
  leerCampo(lector, "TH", "Espesor");
  leerCampo(lector, "COND", "Conductividad");
  leerCampo(lector, "DENS", "Densidad");
  leerCampo(lector, "S-H", "Calor especifico");
  leerCampo(lector, "V-DIF", "Vapor P");
  leerCampo(lector, "RESISTANCE", "Resistencia");
  leerCampo(lector, "V-RES", "Vapor R");
  if (leerPalabra(lector, "LIBRARY", t) && t == "YES") ponLibreria();
  utilizado = leerPalabra(lector, "UTIL", t) && t == "YES";
}

void Material::escribirRegistro(std::ostream& f, bool proyecto) {
  if (!bdLibreria::escribeRegistro(*this)) return;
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
    << (libreria ? "    LIBRARY       = YES\n" : "    LIBRARY       = NO\n")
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

void Material::calcularResistencia() {
  resistencia = conductividad == 0.0f ? 10.0f : espesor / conductividad;
  colorResistencia = ESTADO_ERRONEO;
}

void Material::rellenarFilaResumen(std::vector<std::string>& fila) {
  if (!utilizado) return;
  fila.push_back(nombreCompleto);
  fila.push_back(tipologia);
  fila.push_back(Formato::decimales(conductividad, 3));
  fila.push_back(Formato::decimales(densidad, 2));
  fila.push_back(Formato::decimales(calorEspecifico, 2));
  // A vapour-tight material (the catalogue's 1e+30) is said so, not as a number.
  fila.push_back(factorDifusividadVapor >= kFactorEstanco ? "estanco" : Formato::formatoG(factorDifusividadVapor));
  fila.push_back(Formato::decimales(resistencia, 2));
  fila.push_back(libreria && grupo != "Aislantes" ? "--" : "SI");
}
