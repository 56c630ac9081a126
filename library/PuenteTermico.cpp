#include "library/PuenteTermico.h"

#include "library/CamposLibreria.h"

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

// The picture and the zone are "default" while empty.
const campos::Tabla PuenteTermico::kCampos{"PuenteTermico", [] {
  using P = PuenteTermico;
  return std::vector<campos::Campo>{
      // Bridges are found by name: an empty name, or one another item of
      // the list bears, is refused and the old one kept.
      campos::nombreObjeto("Nombre").conEstado(&P::colorNombre).alPonerTexto([](ObjetoBase& o, const std::string& v) {
        P& p = static_cast<P&>(o);
        if (v.empty() || libreria::nombreEnUso(p, v)) {
          p.colorNombre = ESTADO_ERRONEO;
          return;
        }
        p.ponNombre(v);
        p.colorNombre = ESTADO_ENTRADO;
      }),
      campos::texto("Grupo", &P::grupo).conEstado(&P::colorGrupo),
      campos::texto("Nombre completo", &P::nombreCompleto).conEstado(&P::colorNombreCompleto),
      campos::texto("Imagen", &P::imagen).alPonerTexto([](ObjetoBase& o, const std::string& v) {
        P& p = static_cast<P&>(o);
        p.imagen = v;
        p.colorImagen = v.empty() ? ESTADO_DEFECTO : ESTADO_ENTRADO;
      }),
      campos::texto("Zona", &P::zona).conEstado(&P::colorZona).alPonerTexto([](ObjetoBase& o, const std::string& v) {
        P& p = static_cast<P&>(o);
        p.zona = v;
        p.colorZona = v.empty() ? ESTADO_DEFECTO : ESTADO_ENTRADO;
      }),
      campos::real("Fi", &P::fi, &P::colorFi, -1.0f, 1.0f, 0.4f, 2).con(campos::kPonReal),
      campos::real("Efe", &P::frsi, &P::colorFrsi, 0.0f, 1.0f, 0.4f, 2).con(campos::kPonReal)};
}()};

void PuenteTermico::leerBDL(LeerBDL* lector) {
  colorNombre = ESTADO_LEIDO;
  leerTexto(lector, "NAME", nombreCompleto, colorNombreCompleto);
  leerTexto(lector, "GROUP", grupo, colorGrupo);
  leerTexto(lector, "ZONE", zona, colorZona);
  leerTexto(lector, "IMAGE", imagen, colorImagen);
  leerCampo(lector, "FRSI", "Efe");
  leerCampo(lector, "FI", "Fi");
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
