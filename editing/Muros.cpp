#include "editing/Muros.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "core/Poligono.h"
#include "core/Version.h"
#include "editing/Busquedas.h"
#include "model/building/ContactosEdificio.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/envelope/Muro.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/openings/Ventana.h"
#include "model/project/Defectos.h"
#include "model/spaces/Espacio.h"

namespace ordenes {

namespace {

// The element at a place of the space, replaced by one of `clase` unless
// it is of type `tipo` already.
Muro* cambiarElemento(Espacio& e, Muro* actual, std::uint8_t tipo, const std::string& clase) {
  marcarCambio();
  if (actual && actual->dameTipo() == tipo) return actual;
  if (actual) e.quitarMuro(actual);
  Muro* nuevo = e.generarElemento(clase);
  if (nuevo) nuevo->calcularGeometria();
  return nuevo;
}

// The unit normal's z of the wall's vertices by their order (Newell's method).
float normalZ(const Muro& m) {
  double nx = 0, ny = 0, nz = 0;
  const int n = m.dameNumeroPuntos();
  for (int i = 0; i < n; ++i) {
    float x0, y0, z0, x1, y1, z1;
    m.damePunto(i, x0, y0, z0);
    m.damePunto((i + 1) % n, x1, y1, z1);
    nx += (y0 - y1) * (z0 + z1);
    ny += (z0 - z1) * (x0 + x1);
    nz += (x0 - x1) * (y0 + y1);
  }
  const double l = std::sqrt(nx * nx + ny * ny + nz * nz);
  return l > 0 ? static_cast<float>(nz / l) : 0.0f;
}

}  // namespace

Resultado crearMuros(Planta& planta, bool suelosYTechos) {
  std::vector<std::string> nombres;
  planta.dameNombresHijos(nombres);
  auto espacioLlamado = [&](const std::string& n) { return dynamic_cast<Espacio*>(planta.buscarPorNombre(n)); };
  const bool interiores = Defectos::dameInstancia()->crearMurosInteriores;
  for (std::size_t a = 0; a < nombres.size(); ++a) {
    if (Espacio* e = espacioLlamado(nombres[a]))
      if (Poligono* p = poligonoDe(e); p && p->dameNumeroVertices() >= 3 && multiplicado(e) == 0)
        e->crearMurosConInteriores(interiores);
    for (std::size_t b = 0; b < nombres.size(); ++b) {
      std::vector<std::string> vecinos(nombres.begin() + static_cast<std::ptrdiff_t>(b + 1), nombres.end());
      for (std::size_t c = 0; c < b; ++c)
        if (Espacio* o = espacioLlamado(nombres[c]);
            o && multiplicado(o) != 0 && std::find(vecinos.begin(), vecinos.end(), nombres[c]) == vecinos.end())
          vecinos.push_back(nombres[c]);
      if (Espacio* eb = espacioLlamado(nombres[b]); eb && multiplicado(eb) == 0) eb->actualizarMuros(vecinos);
    }
  }
  if (suelosYTechos) {
    const bool baja = planta.damePlantaAnterior() == "Ninguna";
    for (Espacio* e : hijosDe<Espacio>(&planta))
      if (multiplicado(e) == 0)
        if (Muro* suelo = e->generarElemento(claseSuelo(baja, planta.dameZ()))) suelo->calcularGeometria();
    if (!baja)
      if (Planta* abajo = plantaLlamada(planta.damePlantaAnterior()))
        for (Espacio* e : hijosDe<Espacio>(abajo))
          if (Muro* techo = e->generarElemento("TechoInterior")) techo->calcularGeometria();
  }
  // Spaces drawn side by side share one partition, whichever outline the
  // edge between them lies on.
  ContactosEdificio::unirParedesCompartidas(*Edificio::dameInstancia());
  for (Espacio* e : hijosDe<Espacio>(&planta))
    if (texto(e, "TipoEspacio") == "No habitable") e->definirContactoCon();
  marcarCambio();
  Resultado r = Resultado::bien();
  for (const std::string& fuera : ContactosEdificio::espaciosFueraDePlanta(planta))
    r.anotar("El espacio " + fuera + " se sale del contorno de la planta " + planta.dameNombre() +
             ". Revise los contornos de la planta y de sus espacios.");
  return r;
}

Muro* definirContorno(Espacio& espacio, int lado, const std::string& clase) {
  espacio.ponAtributoEntero("Contorno", lado);
  const std::uint8_t tipo = clase == "ParedExterior"   ? ParedExterior::TIPO
                            : clase == "ParedInterior" ? ParedInterior::TIPO
                                                       : ParedContactoTerreno::TIPO;
  // The wall on the edge is found by where it stands, whatever its name.
  return cambiarElemento(espacio, espacio.dameMuroDelContorno(lado), tipo, clase);
}

Muro* definirSuelo(Espacio& espacio, const std::string& clase) {
  const std::uint8_t tipo = clase == "Suelo"           ? ParedContactoTerreno::TIPO
                            : clase == "SueloInterior" ? ParedInterior::TIPO
                                                       : ParedExterior::TIPO;
  return cambiarElemento(espacio, espacio.dameSuelo(), tipo, clase);
}

Muro* definirTecho(Espacio& espacio, const std::string& clase) {
  const std::uint8_t tipo = clase == "TechoTerreno"    ? ParedContactoTerreno::TIPO
                            : clase == "TechoInterior" ? ParedInterior::TIPO
                                                       : ParedExterior::TIPO;
  return cambiarElemento(espacio, espacio.dameTecho(), tipo, clase);
}

Resultado cambiarTipoMuro(Muro& viejoRef, TipoMuro destino) {
  Muro* viejo = &viejoRef;
  auto* espacio = dynamic_cast<Espacio*>(viejo->damePadre());
  if (!espacio) return Resultado::rechazado("");
  if (destino == TipoMuro::Terreno && viejo->dameNumeroHijos() > 0)
    return Resultado::rechazado("Elimine las ventanas que pertenecen al cerramiento antes de cambiar el tipo",
                                "Información", plataforma::Icono::Informacion);
  // An interior wall finds its neighbour by its first edge.
  if (destino == TipoMuro::Interior && viejo->dameNumeroPuntos() < 3) return Resultado::rechazado(kSinVertices);
  struct Clase {
    std::uint8_t tipo;
    const char* sufijo;
  };
  static const std::map<TipoMuro, Clase> clases = {
      {TipoMuro::Exterior, {3, "_ME"}}, {TipoMuro::Interior, {5, "_PI"}},  {TipoMuro::Trombe, {41, "_MT"}},
      {TipoMuro::Cubierta, {8, "_CUB"}}, {TipoMuro::Medianera, {5, "_MED"}}, {TipoMuro::Terreno, {6, "_TER"}},
  };
  const Clase& clase = clases.at(destino);
  auto* nuevo = dynamic_cast<Muro*>(espacio->buscarPorNombre(espacio->crearHijo(espacio->dameNombre() + clase.sufijo, clase.tipo)));
  if (!nuevo) return Resultado::rechazado("");
  nuevo->copiarAtributosDe(viejo);
  const Defectos& d = *Defectos::dameInstancia();
  Resultado r = Resultado::bien();
  auto moverVentanas = [&] {
    for (Ventana* v : hijosDe<Ventana>(viejo)) {
      auto* copia = dynamic_cast<Ventana*>(nuevo->buscarPorNombre(nuevo->crearHijo(nuevo->dameNombre() + "_V", Ventana::TIPO)));
      if (!copia) continue;
      copia->copiarAtributosDe(v);
      copia->calcularGeometria();
      v->quitarDe3D();
      viejo->eliminarHijo(v);
    }
  };
  switch (destino) {
    case TipoMuro::Exterior:
      nuevo->calcularGeometria();
      nuevo->ponAtributoTexto("Construcción", std::fabs(normalZ(*nuevo)) > 0.9f ? d.ForjadosExteriores : d.PEConstruccionV);
      // The windows it copied are placed on it at once.
      for (Ventana* v : hijosDe<Ventana>(nuevo)) v->calcularGeometria();
      break;
    case TipoMuro::Trombe: nuevo->calcularGeometria(); break;
    case TipoMuro::Interior: {
      nuevo->ponAtributoTexto("Construcción", d.ParticionesInterioresConstruccion);
      nuevo->calcularGeometria();
      // Its geometry is its own (vertices are not copied): one that has
      // none goes, and the old element stays.
      if (nuevo->dameNumeroPuntos() < 3) {
        espacio->quitarMuro(nuevo);
        return Resultado::rechazado(kSinVertices);
      }
      nuevo->ponComprobarRequisitos(false);
      float x0, y0, z0, x1, y1, z1;
      nuevo->damePunto(0, x0, y0, z0);
      nuevo->damePunto(1, x1, y1, z1);
      const float mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
      if (auto* planta = dynamic_cast<Planta*>(espacio->damePadre()))
        for (Espacio* otro : hijosDe<Espacio>(planta)) {
          Poligono* contorno = otro == espacio ? nullptr : poligonoLlamado(otro->dameNombrePoligono());
          if (!contorno || contorno->buscarLado(mx, my) < 0) continue;
          if (multiplicado(otro) == 0)
            nuevo->ponAtributoTexto("Vecino", otro->dameNombre());
          else
            r.anotar("Elimine el cerramiento, ya que pertenece a un espacio multiplicado", "Error",
                     plataforma::Icono::Error);
        }
      break;
    }
    case TipoMuro::Cubierta:
      nuevo->ponAtributoTexto("Construcción", d.CUConstruccion);
      nuevo->calcularGeometria();
      moverVentanas();
      break;
    case TipoMuro::Medianera:
      nuevo->ponAtributoTexto("TipoParamento", "ADIABATICO");
      nuevo->ponAtributoTexto("Construcción", Version::dameInstancia()->dameVersion() == Version::kTemudaro
                                                  ? std::string("LAY_referencia_CMedianera")
                                                  : d.MedianerasConstruccion);
      nuevo->calcularGeometria();
      nuevo->ponComprobarRequisitos(true);
      moverVentanas();
      break;
    case TipoMuro::Terreno:
      nuevo->calcularGeometria();
      nuevo->ponAtributoTexto("Construcción", std::fabs(normalZ(*nuevo)) > 0.9f ? d.ForjadosTerreno : d.TEConstruccion);
      break;
  }
  // The old element leaves with the windows it kept, none left in the view.
  espacio->quitarMuro(viejo);
  marcarCambio();
  return r;
}

}  // namespace ordenes
