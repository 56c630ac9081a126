#include "results/compliance/inspectorExportacion.h"

#include "core/Contenedor.h"
#include "core/bdPoligonos.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdMateriales.h"
#include "model/building/Edificio.h"
#include "model/shades/BuildingShade.h"
#include "model/shades/Sombra.h"
#include "platform/Codificacion.h"

namespace {

constexpr int kParedInterior = 5;
constexpr int kVentana = 4;
constexpr int kEstadoDefecto = 32768;
constexpr std::uint8_t kListaProyecto = 3;

std::vector<std::string> nombres(Contenedor* c) {
  std::vector<std::string> l;
  if (c) c->dameNombresHijos(l);
  return l;
}

std::string texto(ObjetoBase* o, const std::string& clave) {
  std::string v;
  o->dameAtributoTexto(clave, v);
  return v;
}

} // namespace

std::size_t inspectorExportacion::longitud(const std::string& nombre) {
  return plataforma::utf8ACp1252(nombre).size();
}

inspectorExportacion::Listas inspectorExportacion::listasProyecto() {
  Listas l;
  l.materiales = bdMateriales::dameInstancia(kListaProyecto);
  l.cerramientos = bdCerramientos::dameInstancia(kListaProyecto);
  l.acristalamientos = bdAcristalamientos::dameInstancia(kListaProyecto);
  l.poligonos = bdPoligonos::dameInstancia();
  l.sombras = bdSombras::dameInstancia();
  l.sombrasEdificio = bdBuildingShades::dameInstancia();
  l.edificio = Edificio::dameInstancia();
  return l;
}

void inspectorExportacion::comprobar() { comprobar(listasProyecto()); }

void inspectorExportacion::comprobar(const Listas& listas) {
  auto largo = [&](const std::string& nombre, std::size_t maximo, const char* resto) {
    if (longitud(nombre) > maximo) errores.push_back("El elemento: " + nombre + resto);
  };
  constexpr const char* k32 = " tiene mas de 32 caracteres";

  for (const std::string& n : nombres(listas.materiales)) {
    ObjetoBase* m = listas.materiales->buscarPorNombre(n);
    if (!m) continue;
    const std::string murvane = texto(m, "Murvane");
    if (longitud(murvane) > 32) errores.push_back("El elemento: " + n + k32);
  }
  for (const std::string& n : nombres(listas.sombrasEdificio)) {
    ObjetoBase* s = listas.sombrasEdificio->buscarPorNombre(n);
    int estado = 0;
    if (s) s->dameColorAtributo("X", estado);
    if (s && estado == kEstadoDefecto)
      avisos.push_back("El elemento: " + n + " no es compatible con Murvane Tavex, no se exportara");
  }
  for (const std::string& n : nombres(listas.cerramientos)) {
    ObjetoBase* c = listas.cerramientos->buscarPorNombre(n);
    largo(n, 32, k32);
    if (!c) continue;
    int materiales = 0;
    bool utilizado = false;
    c->dameAtributoEntero("Numero materiales", materiales);
    c->dameAtributoLogico("Utilizado", utilizado);
    if (materiales > 9 && utilizado) errores.push_back("El cerramiento: " + n + " contiene mas de 9 materiales");
  }
  for (const std::string& n : nombres(listas.acristalamientos)) largo(n, 32, k32);
  for (const std::string& n : nombres(listas.poligonos)) {
    largo(n, 32, k32);
    ObjetoBase* p = listas.poligonos->buscarPorNombre(n);
    int puntos = 0;
    if (p) p->dameAtributoEntero("Numero puntos", puntos);
    if (puntos > 30)
      errores.push_back("El elemento: " + n + " tiene mas de 30 vertices (" + std::to_string(puntos) + ")");
  }
  for (const std::string& n : nombres(listas.sombras)) largo(n, 32, k32);
  if (!listas.edificio) return;
  const std::vector<std::string> plantas = nombres(listas.edificio);
  for (const std::string& n : plantas) largo(n, 32, k32);

  for (const std::string& np : plantas) {
    auto* planta = dynamic_cast<Contenedor*>(listas.edificio->buscarPorNombre(np));
    for (const std::string& ne : nombres(planta)) {
      auto* espacio = dynamic_cast<Contenedor*>(planta->buscarPorNombre(ne));
      for (const std::string& nm : nombres(espacio)) {
        ObjetoBase* elemento = espacio->buscarPorNombre(nm);
        if (!elemento) continue;
        if (elemento->dameTipo() == kParedInterior && texto(elemento, "Vecino") == "Ninguno" &&
            texto(elemento, "TipoParamento") == "ESTANDAR")
          errores.push_back("El cerramiento " + texto(elemento, "Nombre") +
                            " se ha definido como cerramiento interior, pero no se encuentra su espacio "
                            "adyacente");
        largo(nm, 30, "tiene mas de 30 caracteres");
        auto* muro = dynamic_cast<Contenedor*>(elemento);
        for (const std::string& nv : nombres(muro)) {
          ObjetoBase* v = muro->buscarPorNombre(nv);
          if (!v || v->dameTipo() != kVentana) continue;
          largo(nv, 32, "tiene mas de 32 caracteres");
          float alto = -1, ancho = -1, marco = -1;
          v->dameAtributoReal("Altura", alto);
          v->dameAtributoReal("Anchura", ancho);
          v->dameAtributoReal("porcentaje", marco);
          if (alto == 0.0f) errores.push_back("El alto de la ventana: " + nv + " es igual a 0");
          if (ancho == 0.0f) errores.push_back("El ancho de la ventana: " + nv + " es igual a 0");
          if (marco == 100.0f) errores.push_back("La ventana: " + nv + " tiene un porcentaje de marco de 100%");
        }
      }
    }
  }
}
