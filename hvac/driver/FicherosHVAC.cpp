#include "hvac/driver/FicherosHVAC.h"

#include "core/DocumentoXML.h"
#include "hvac/equipment/EquipoDescrito.h"
#include "hvac/equipment/demandaACS.h"
#include "hvac/library/Curva.h"
#include "hvac/library/TablaFactor.h"
#include "hvac/library/TipoEnergia.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "hvac/systems/SistemaBase.h"
#include "hvac/terminals/UnidadesTerminales.h"

#include <cstdlib>
#include <filesystem>

namespace hvac {

const std::vector<ElementoFichero> kElementosFichero = {
    {"Equipos", "EQ_ED_AireAire_SF", 74, "aire aire solo frio unizona"},
    {"Equipos", "EQ_ED_AireAire_BDC", 72, "aire aire bomba de calor"},
    {"Equipos", "EQ_ED_AireAgua_BDC", 73, "aire agua bomba de calor"},
    {"Equipos", "EQ_Acumulador_AC", 77, "AcumuladorACS"},
    {"Equipos", "EQ_ED_UnidadExterior", 78, "UnidadExterior"},
    {"Equipos", "EQ_Caldera", 71, "Caldera"},
    {"Equipos", "EQ_RendimientoCte", 75, "RendimientoCte"},
    {"Equipos", "EQ_CalefaccionElectrica", 76, "CalefaccionElectrica"},
    {"UnidadesTerminales", "UT_AguaCaliente", 87, "UT_AguaCaliente"},
    {"UnidadesTerminales", "UT_ImpulsionAire", 88, "UT_ImpulsionAire"},
    {"UnidadesTerminales", "UT_ED_UnidadInterior", 89, "UT_ED_UnidadInterior"},
    {"Sistemas", "SIS_CAL_MULTIZONA_AGUA", 80, "Multizona_Cal"},
    {"Sistemas", "SIS_UNIZONA", 79, "SIS_EDUnizona"},
    {"Sistemas", "SIS_MULTIZONA_CD", 82, "Multizona_CD"},
    {"Sistemas", "SIS_MULTIZONA_ED", 81, "Multizona_ED"},
    {"Sistemas", "SIS_MULTIZONA_CD2", 84, "Multizona_CD2_"},
    {"Sistemas", "SIS_MULTIZONA_ED2", 83, "Multizona_ED2_"},
    {"Sistemas", "SIS_ACS", 85, "SIS_ACS"},
    {"Sistemas", "SIS_MIXTO", 86, "SIS_MIXTO"},
};

const ElementoFichero* elementoFichero(const std::string& contenedor, const std::string& etiqueta) {
  for (const ElementoFichero& e : kElementosFichero)
    if (contenedor == e.contenedor && etiqueta == e.etiqueta) return &e;
  return nullptr;
}

namespace {

constexpr const char* kContenedores[] = {"FactoresDeCorreccion", "Equipos", "UnidadesTerminales",
                                         "DemandasACS", "Sistemas"};

// The item just made in the list under an automatic name from the base.
template <class Lista>
ObjetoBase* crear(Lista* lista, const char* base, std::uint8_t tipo) {
  return lista->dameItem(lista->crearHijo(base, tipo));
}

std::vector<pugi::xml_node> elementos(pugi::xml_node contenedor) {
  std::vector<pugi::xml_node> v;
  for (pugi::xml_node n : contenedor.children())
    if (n.type() == pugi::node_element) v.push_back(n);
  return v;
}

class Lector {
 public:
  Lector(std::uint8_t tipoLista, LecturaHVAC& r) : tipo_(tipoLista), r_(r) {}

  void contenedor(pugi::xml_node c) {
    const std::string n = c.attribute("nombre").value();
    const bool baseDatos = tipo_ == bdLibreria::kEstandar;
    if (n == "FactoresDeCorreccion") {
      for (pugi::xml_node f : elementos(c)) factor(f);
    } else if (n == "Equipos" || n == "UnidadesTerminales" || (n == "Sistemas" && !baseDatos)) {
      for (pugi::xml_node e : elementos(c)) item(n, e);
    } else if (n == "DemandasACS") {
      for (pugi::xml_node d : elementos(c)) {
        ObjetoBase* o = crear(bddemandaACS::dameInstancia(tipo_), "Demanda_ACS", demandaACS::TIPO);
        o->ponNombre(d.attribute("nombre").value());
        static_cast<demandaACS*>(o)->leerXML(d);
      }
    } else if (n == "TiposEnergia" && baseDatos) {
      for (pugi::xml_node t : elementos(c)) {
        ObjetoBase* o = crear(bdTipoEnergia::dameInstancia(tipo_), "TipoEnergia", TipoEnergia::TIPO);
        o->ponNombre(t.attribute("nombre").value());
        static_cast<TipoEnergia*>(o)->leerXML(t);
      }
    } else {
      omitir("el contenedor \"" + n + "\"");
    }
  }

 private:
  void omitir(const std::string& que) { r_.omitidos.push_back("Se omite " + que); }

  void factor(pugi::xml_node f) {
    const std::string nombre = f.attribute("nombre").value();
    pugi::xml_node objeto = f.child("tipoObjeto"), propiedad = f.child("tipoPropiedad"),
                   variables = f.child("numeroVariablesIndependientes");
    if (!objeto || !propiedad || !variables) {
      omitir("el factor de corrección \"" + nombre +
             "\": le falta tipoObjeto, tipoPropiedad o numeroVariablesIndependientes");
      return;
    }
    const std::string texto = variables.text().get();
    // The database takes the number's whole part; a project file, only the
    // texts "1", "2" and "3".
    int n = 0;
    if (tipo_ == bdLibreria::kEstandar) n = std::atoi(texto.c_str());
    else if (texto == "1" || texto == "2" || texto == "3") n = texto[0] - '0';
    bdTablas* lista = bdTablas::dameInstancia(tipo_);
    if (std::string(f.name()) == "CurvaComportamiento") {
      auto* c = static_cast<Curva*>(crear(lista, "Curva", Curva::TIPO));
      c->ponNombre(nombre);
      c->ponAtributoTexto("tipoObjeto", objeto.text().get());
      c->ponAtributoTexto("tipoPropiedad", propiedad.text().get());
      if (tipo_ == bdLibreria::kEstandar) c->ponAtributoReal("numeroVariablesIndependientes", static_cast<float>(n));
      else c->ponAtributoTexto("numeroVariablesIndependientes", texto);
      c->leerXML(tipo_ == bdLibreria::kEstandar ? n : std::atoi(texto.c_str()), f);
      return;
    }
    static constexpr std::uint8_t kTablas[] = {TablasTip1::TIPO, TablasTip2::TIPO, TablasTip3::TIPO};
    if (n < 1 || n > 3) {
      omitir("el factor de corrección \"" + nombre + "\": " + texto + " variables independientes");
      return;
    }
    auto* t = static_cast<TablaFactor*>(crear(lista, "tabla", kTablas[n - 1]));
    t->leerXML(f);
    t->ponNombre(nombre);
    t->ponAtributoTexto("SubTipo", propiedad.text().get());
    t->ponAtributoTexto("TipoTabla", objeto.text().get());
  }

  void item(const std::string& contenedor, pugi::xml_node e) {
    const ElementoFichero* d = elementoFichero(contenedor, e.name());
    const std::string nombre = e.attribute("nombre").value();
    if (!d) {
      omitir("el elemento " + std::string(e.name()) + " \"" + nombre + "\" de " + contenedor);
      return;
    }
    if (contenedor == "Equipos") {
      if (auto* q = dynamic_cast<EquipoDescrito*>(crear(bdEquipos::dameInstancia(tipo_), d->base, d->tipo)))
        q->leerXML(nombre, e);
    } else if (contenedor == "UnidadesTerminales") {
      if (auto* u = dynamic_cast<UnidadesTerminales*>(
              crear(bdUnidadesTerminales::dameInstancia(tipo_), d->base, d->tipo)))
        u->leerXML(nombre, e);
    } else if (auto* s = dynamic_cast<SistemaBase*>(
                   crear(bdSistemaBase::dameInstancia(tipo_), d->base, d->tipo))) {
      s->leerXML(nombre, e);
    }
  }

  std::uint8_t tipo_;
  LecturaHVAC& r_;
};

}  // namespace

LecturaHVAC leerFicheroHVAC(const std::string& ruta, std::uint8_t tipoLista) {
  LecturaHVAC r;
  if (bdTablas* t = bdTablas::existente(tipoLista); t && t->dameNumeroHijos() > 0) {
    r.error = "Las listas ya tienen factores de corrección: no se lee " + ruta;
    return r;
  }
  pugi::xml_document doc;
  DocumentoXML documento(doc);
  if (ruta.empty() || !documento.abrir(ruta)) {
    r.error = ruta.empty() ? "No se ha dado el fichero" : documento.dameError();
    return r;
  }
  pugi::xml_node grupo;
  for (pugi::xml_node n : doc.document_element().children())
    if (n.type() == pugi::node_element) {
      grupo = n;
      break;
    }
  Lector lector(tipoLista, r);
  for (pugi::xml_node c : elementos(grupo)) lector.contenedor(c);
  r.leido = true;
  return r;
}

void escribirItems(DocumentoXML& documento, pugi::xml_node contenedor, bdLibreria* lista) {
  pugi::xml_node raiz = contenedor.root();
  pugi::xml_node b = raiz.append_child("borrador");
  for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
    lista->dameHijo(i)->escribirXML(documento, b);
    for (pugi::xml_node e = b.first_child(); e; e = b.first_child()) contenedor.append_move(e);
  }
  raiz.remove_child(b);
}

bool escribirFicheroSistemas(const std::string& ruta, const std::string& nombreProyecto,
                             std::string* error) {
  pugi::xml_document doc;
  DocumentoXML documento(doc);
  pugi::xml_node edificio = doc.append_child("Definicion_Sistema").append_child("Edificio");
  edificio.append_attribute("nombre") = nombreProyecto.c_str();
  const std::uint8_t p = bdLibreria::kPrograma;
  bdLibreria* listas[] = {bdTablas::existente(p), bdEquipos::existente(p),
                          bdUnidadesTerminales::existente(p), bddemandaACS::existente(p),
                          bdSistemaBase::existente(p)};
  for (std::size_t k = 0; k < std::size(kContenedores); ++k) {
    pugi::xml_node c = edificio.append_child("Contenedor");
    c.append_attribute("nombre") = kContenedores[k];
    if (listas[k]) escribirItems(documento, c, listas[k]);
  }
  if (!documento.guardar(ruta)) {
    if (error) *error = documento.dameError();
    return false;
  }
  return true;
}

}  // namespace hvac
