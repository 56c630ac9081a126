#include "library/PuenteTermico.h"

#include "core/DocumentoXML.h"
#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "core/Formato.h"

#include "platform/Numeros.h"

#include <memory>
#include <ostream>

namespace {
std::string g14(float v) { return plataforma::formatoC("%14.7g", static_cast<double>(v)); }
}  // namespace

PuenteTermico::PuenteTermico(const std::string& n) : ObjetoBase(n) {
  tipo = TIPO;
  grupo.assign(1, '_');  // (a one-character literal trips a false GCC 12 warning)
  nombreCompleto = n;
}

PuenteTermico::~PuenteTermico() = default;

void PuenteTermico::registrar() {
  FabricaObjetos::registrar(TIPO,
                            [](const std::string& n) { return std::make_unique<PuenteTermico>(n); });
}

void PuenteTermico::dameAtributoTexto(const std::string& a, std::string& v) {
  if (a == "Nombre") v = nombre;
  else if (a == "Grupo") v = grupo;
  else if (a == "Nombre completo") v = nombreCompleto;
  else if (a == "Imagen") v = imagen;
  else if (a == "Zona") v = zona;
  else if (a == "Fi") v = Formato::decimales(fi, 2);
  else if (a == "Efe") v = Formato::decimales(frsi, 2);
}

void PuenteTermico::dameAtributoReal(const std::string& a, float& v) {
  if (a == "Fi") v = fi;
  else if (a == "Efe") v = frsi;
}

void PuenteTermico::dameColorAtributo(const std::string& a, int& e) {
  if (a == "Nombre") e = colorNombre;
  else if (a == "Grupo") e = colorGrupo;
  else if (a == "Nombre completo") e = colorNombreCompleto;
  else if (a == "Zona") e = colorZona;
  else if (a == "Fi") e = colorFi;
  else if (a == "Efe") e = colorFrsi;
}

void PuenteTermico::ponAtributoTexto(const std::string& a, const std::string& v) {
  if (a == "Nombre") {
    nombre = v;
  } else if (a == "Grupo") {
    grupo = v;
  } else if (a == "Nombre completo") {
    nombreCompleto = v;
  } else if (a == "Imagen") {
    imagen = v;
    colorImagen = v.empty() ? ESTADO_DEFECTO : ESTADO_ENTRADO;
  } else if (a == "Zona") {
    zona = v;
    colorZona = v.empty() ? ESTADO_DEFECTO : ESTADO_ENTRADO;
  } else if (a == "Fi") {
    actualizarReal(fi, colorFi, v, -1.0f, 1.0f, 0.4f);
  } else if (a == "Efe") {
    actualizarReal(frsi, colorFrsi, v, 0.0f, 1.0f, 0.4f);
  }
}

void PuenteTermico::ponAtributoReal(const std::string& a, float v) {
  if (a == "Fi") fi = v;
  else if (a == "Efe") frsi = v;
}

void PuenteTermico::leerBDL(LeerBDL* lector) {
  leerTexto(lector, "NAME", nombreCompleto, colorNombreCompleto);
  leerTexto(lector, "GROUP", grupo, colorGrupo);
  leerTexto(lector, "ZONE", zona, colorZona);
  leerTexto(lector, "IMAGE", imagen, colorImagen);
  leerReal(lector, "FRSI", &frsi, &colorFrsi);
  leerReal(lector, "FI", &fi, &colorFi);
  std::string t;
  if (lector && lector->leerTexto("LIBRARY", t) != LeerBDL::AUSENTE) {
    Util::quitarComillas(t);
    if (t == "YES") ponLibreria();
  }
}

void PuenteTermico::leerBDLAbreviado(LeerBDL*) {}

void PuenteTermico::escribirBDL(std::ostream& f) {
  f << "\"" << nombre << "\" = BRIDGE\n"
    << "    FRSI         = " << g14(frsi) << "\n"
    << "    FI          = " << g14(fi) << "\n"
    << "    NAME          = \"" << nombreCompleto << "\"\n"
    << "    GROUP         = \"" << grupo << "\"\n"
    << "    ZONE          = \"" << zona << "\"\n"
    << "    IMAGE          = \"" << imagen << "\"\n"
    << (libreria ? "    LIBRARY       = YES\n" : "    LIBRARY       = NO\n") << "    ..\n";
}

void PuenteTermico::escribirBDLMurvane(std::ostream& f) {
  f << "\"" << nombre << "\" = PUENTETERMICO\n"
    << (libreria ? "    LIBRARY       = YES\n" : "    LIBRARY       = NO\n") << "    ..\n";
}

void PuenteTermico::escribirXML(DocumentoXML& d, pugi::xml_node nodo) {
  pugi::xml_node p = d.anadirNodo(nodo, "BRIDGE");
  d.ponAtributo(p, "name", nombre);
  auto hijo = [&](const char* etiqueta, const std::string& texto) {
    d.ponTexto(d.anadirNodo(p, etiqueta), texto);
  };
  hijo("efe", Formato::general(frsi));
  hijo("fi", Formato::general(fi));
  hijo("zone", zona);
  hijo("group", grupo);
  hijo("image", imagen);
  hijo("library", libreria ? "YES" : "NO");
}

void PuenteTermico::copiarAtributosDe(ObjetoBase* origen) {
  auto* otro = dynamic_cast<PuenteTermico*>(origen);
  if (!otro || otro == this) return;
  ponAtributoReal("Fi", otro->fi);
  ponAtributoReal("Efe", otro->frsi);
  for (const char* a : {"Grupo", "Zona", "Nombre completo", "Imagen"}) {
    std::string texto;
    otro->dameAtributoTexto(a, texto);
    ponAtributoTexto(a, texto);
  }
  if (otro->esLibreria()) ponLibreria();
}

void PuenteTermico::rellenarFilaResumen(std::vector<std::string>& fila) {
  fila.push_back(nombreCompleto);
  fila.push_back(Formato::decimales(frsi, 2));
  fila.push_back(Formato::decimales(fi, 2));
  fila.push_back(libreria ? "--" : "SI");
}
