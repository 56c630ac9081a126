// Partitions between spaces: handing the partitions of an unhabitable space
// over to its habitable neighbours, and dropping partitions that the
// neighbour already holds.
#include <cmath>
#include <vector>

#include "core/Coordenadas.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/envelope/Muro.h"
#include "model/building/Planta.h"
#include "platform/Avisos.h"

namespace {

bool horizontal(const std::string& origen) {
  return origen == "TOP" || origen == "BOTTOM" || origen == "TECHO" || origen == "SUELO";
}

// The spaces named `nombre` of every floor, in floor order.
std::vector<Espacio*> espaciosLlamados(const std::string& nombre) {
  std::vector<Espacio*> r;
  Edificio* edificio = Edificio::existente();
  if (!edificio) return r;
  for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
    auto* planta = dynamic_cast<Planta*>(edificio->dameHijo(i));
    if (!planta) continue;
    for (int j = 0; j < planta->dameNumeroHijos(); ++j)
      if (auto* e = dynamic_cast<Espacio*>(planta->dameHijo(j)); e && e->esNombre(nombre)) {
        r.push_back(e);
        break;
      }
  }
  return r;
}

std::string texto(ObjetoBase* o, const char* a) {
  std::string t;
  o->dameAtributoTexto(a, t);
  return t;
}

// The partitions of a space, by their names at the start.
std::vector<std::string> nombresDeMuros(Espacio& e) {
  std::vector<std::string> r;
  for (int i = 0; i < e.dameNumeroHijos(); ++i) r.push_back(e.dameHijo(i)->dameNombre());
  return r;
}

Muro* muroLlamado(Espacio& e, const std::string& n) {
  for (int i = 0; i < e.dameNumeroHijos(); ++i)
    if (e.dameHijo(i)->esNombre(n)) return dynamic_cast<Muro*>(e.dameHijo(i));
  return nullptr;
}

// The neighbour's vertices at the two ends of this space's edge k (0-based
// start vertex); false when either is missing.
bool verticesComunes(Espacio& propio, Espacio& vecino, int k, int& inicio, int& fin) {
  const Coordenadas& c = *propio.dameCoordenadas();
  const int n = c.dameNumeroPuntos();
  if (k < 0 || k >= n) return false;
  const int k2 = k + 1 == n ? 0 : k + 1;
  inicio = fin = -1;
  vecino.dameCoordenadas()->buscarVertice(c.dameX(k), c.dameY(k), inicio);
  vecino.dameCoordenadas()->buscarVertice(c.dameX(k2), c.dameY(k2), fin);
  return inicio >= 0 && fin >= 0;
}

}  // namespace

void Espacio::definirContactoCon() {
  const std::vector<std::string> muros = nombresDeMuros(*this);
  // Every edge partition must find its ends on the neighbour before any
  // partition moves.
  for (const std::string& n : muros) {
    Muro* w = muroLlamado(*this, n);
    if (!w || w->dameTipo() != 5) continue;
    const std::string origen = texto(w, "Origen");
    if (horizontal(origen) || origen.find('V') == std::string::npos) continue;
    const std::optional<int> lado = Muro::numeroVertice(origen);
    for (Espacio* s : espaciosLlamados(texto(w, "Vecino"))) {
      if (texto(s, "TipoEspacio") == "No habitable") continue;
      int inicio = -1, fin = -1;
      if (!lado || !verticesComunes(*this, *s, *lado - 1, inicio, fin)) {
        plataforma::mostrarMensaje("No hay vértice común entre los dos espacios", "Información");
        return;
      }
      break;
    }
  }
  for (const std::string& n : muros) {
    Muro* w = muroLlamado(*this, n);
    if (!w || w->dameTipo() != 5) continue;
    const std::string vecino = texto(w, "Vecino");
    for (Espacio* s : espaciosLlamados(vecino)) {
      if (texto(s, "TipoEspacio") == "No habitable") {
        w->ponComprobarRequisitos(false);
        continue;
      }
      auto* planta = dynamic_cast<Planta*>(s->damePadre());
      const std::string origen = texto(w, "Origen");
      const bool enLado = !horizontal(origen) && origen.find('V') != std::string::npos;
      Muro* nuevo = dynamic_cast<Muro*>(
          s->buscarPorNombre(s->crearHijo(s->dameNombre() + (horizontal(origen) ? "_FI" : "_PI"), 5)));
      if (!nuevo) break;
      nuevo->ponEspacio(planta, s->dameNombre());
      if (enLado) {
        int inicio = -1, fin = -1;
        verticesComunes(*this, *s, *Muro::numeroVertice(origen) - 1, inicio, fin);
        nuevo->copiarAtributosDe(w);
        nuevo->ponAtributoTexto("Origen", "ESPCO-V" + std::to_string(fin + 1));
        nuevo->ponAtributoTexto("Vecino", nombre);
        nuevo->calcularGeometriaConVentanas();
      } else {
        Coordenadas puntos = *w->dameCoordenadas();
        if (horizontal(origen)) {
          puntos.invertirOrden();
        } else if (puntos.dameNumeroPuntos() >= 3 && std::fabs(puntos.crearPoliArea().z) > 0.7f) {
          puntos.invertirOrden();
        }
        nuevo->ponPuntos(puntos);
        nuevo->ponAtributoTexto("Construcción", texto(w, "Construcción"));
        nuevo->ponAtributoTexto("Vecino", nombre);
        nuevo->calcularGeometria();
      }
      nuevo->ponComprobarRequisitos(true);
      quitarMuro(w);
      break;
    }
  }
}

void Espacio::quitarReferenciasVecino() {
  for (const std::string& n : nombresDeMuros(*this)) {
    Muro* w = muroLlamado(*this, n);
    if (!w || w->dameTipo() != 5) continue;
    bool duplicada = false;
    for (Espacio* s : espaciosLlamados(texto(w, "Vecino"))) {
      for (int i = 0; i < s->dameNumeroHijos() && !duplicada; ++i) {
        auto* x = dynamic_cast<Muro*>(s->dameHijo(i));
        duplicada = x && x->dameTipo() == 5 && texto(x, "Vecino") == nombre && x->estaEnTechoEspacio();
      }
      if (duplicada) break;
    }
    // Taken out once, whatever else matches.
    if (duplicada) quitarMuro(w);
  }
}
