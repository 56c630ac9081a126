#include "editing/Uniones.h"

#include <algorithm>
#include <cstdint>

#include "core/AreaEntera.h"
#include "core/Formato.h"
#include "editing/Busquedas.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/envelope/Muro.h"
#include "model/openings/Ventana.h"
#include "model/spaces/Espacio.h"

namespace ordenes {

namespace {

bool desplazado(const Espacio& e) {
  return e.dameXColocacion() != Espacio::kNoDado || e.dameYColocacion() != Espacio::kNoDado ||
         e.dameAzimuthColocacion() != Espacio::kNoDado;
}

constexpr std::uint8_t kParedInterior = 5;

// The kinds of wall the virtual join carries over.
bool seMueve(std::uint8_t tipo) { return tipo == 3 || tipo == 5 || tipo == 6 || tipo == 8 || tipo == 41; }

}  // namespace

Resultado UnionEspacios::elegir(const std::string& nombre) {
  const auto it = std::find(elegidos_.begin(), elegidos_.end(), nombre);
  if (it != elegidos_.end()) {
    elegidos_.erase(it);
    return Resultado::bien();
  }
  if (elegidos_.size() >= 2) return Resultado::rechazado(kMasDeDosEspacios, "Información", plataforma::Icono::Informacion);
  elegidos_.push_back(nombre);
  return Resultado::bien();
}

Espacio* UnionEspacios::espacio(const std::string& nombre) const {
  for (Planta* p : hijosDe<Planta>(Edificio::dameInstancia()))
    for (Espacio* e : hijosDe<Espacio>(p))
      if (e->dameNombre() == nombre) return e;
  return nullptr;
}

Resultado UnionEspacios::comprobar() const {
  if (elegidos_.size() < 2)
    return Resultado::rechazado(kMenosDeDosEspacios, "Información", plataforma::Icono::Informacion);
  return Resultado::bien();
}

std::string UnionEspacios::preguntaVirtual() const {
  if (elegidos_.size() != 2) return {};
  Espacio* b = espacio(elegidos_[0]);
  Espacio* o = espacio(elegidos_[1]);
  if (!b || !o || desplazado(*b) || desplazado(*o)) return {};
  return b->preguntaUnion(o);
}

Resultado UnionEspacios::unir(bool virtualmente, Hecha* hecha) {
  if (hecha) *hecha = Hecha::Ninguna;
  if (Resultado r = comprobar(); !r) return r;
  marcarCambio();
  Espacio* b = espacio(elegidos_[0]);
  Espacio* o = espacio(elegidos_[1]);
  if (!b || !o) return Resultado::rechazado("");
  if (desplazado(*b) || desplazado(*o))
    return Resultado::rechazado(kEspacioDesplazado, "Información", plataforma::Icono::Informacion);
  if (b->damePadre() == o->damePadre()) {
    switch (b->unir(o)) {
      case Espacio::ResultadoUnion::Unidos:
        if (hecha) *hecha = Hecha::Unidos;
        return Resultado::bien();
      case Espacio::ResultadoUnion::Declinado:
        return Resultado::bien();
      case Espacio::ResultadoUnion::Virtual:
        if (!virtualmente) return Resultado::bien();
        break;
    }
  }
  unirVirtualmente();
  moverCerramientos();
  if (hecha) *hecha = Hecha::Virtual;
  return Resultado::bien();
}

void UnionEspacios::unirVirtualmente() {
  const std::string nombreBase = base();
  auto elegido = [this](const std::string& n) {
    return std::find(elegidos_.begin(), elegidos_.end(), n) != elegidos_.end();
  };
  Espacio* b = nullptr;
  AreaEntera junta;
  bool primera = true;
  double volumen = 0;
  for (Planta* p : hijosDe<Planta>(Edificio::dameInstancia()))
    for (Espacio* e : hijosDe<Espacio>(p)) {
      if (!elegido(e->dameNombre())) {
        // Partitions that faced either space face the base.
        for (int i = 0; i < e->dameNumeroHijos(); ++i) {
          ObjetoBase* w = e->dameHijo(i);
          if (w->dameTipo() == kParedInterior && elegido(texto(w, "Vecino")))
            w->ponAtributoTexto("Vecino", nombreBase);
        }
        continue;
      }
      if (e->dameNombre() == nombreBase) b = e;
      // The walls between the two go, from both sides; an outline another
      // element shares stays.
      std::vector<ObjetoBase*> entre;
      for (int i = 0; i < e->dameNumeroHijos(); ++i) {
        ObjetoBase* w = e->dameHijo(i);
        if (w->dameTipo() == kParedInterior && elegido(texto(w, "Vecino"))) entre.push_back(w);
      }
      for (ObjetoBase* w : entre) e->quitarMuro(w);
      const AreaEntera& propia = e->dameCoordenadas()->dameAreaEntera();
      if (primera) {
        junta = propia;
        primera = false;
      } else {
        AreaEntera unidas;
        AreaEntera::booleana(junta, propia, unidas, AreaEntera::UNION);
        junta = std::move(unidas);
      }
      volumen += static_cast<double>(e->dameAltura()) * static_cast<double>(propia.area()) / 1e6;
    }
  if (!b) return;
  b->ponAtributoTexto("Area", Formato::decimales(static_cast<double>(junta.area()) / 1e6, 4));
  b->ponAtributoTexto("Volumen", Formato::decimales(volumen, 4));
}

void UnionEspacios::moverCerramientos() {
  Espacio* b = espacio(base());
  Espacio* otro = elegidos_.size() == 2 ? espacio(elegidos_[1]) : nullptr;
  if (!b || !otro || b == otro) return;
  auto* planta = dynamic_cast<Planta*>(b->damePadre());
  const std::string prefijo = texto(b, "Nombre") + "_MCP";
  for (Muro* viejo : hijosDe<Muro>(otro)) {
    const std::uint8_t tipo = viejo->dameTipo();
    if (!seMueve(tipo)) continue;
    auto* nuevo = dynamic_cast<Muro*>(b->buscarPorNombre(b->crearHijo(prefijo, tipo)));
    if (!nuevo) continue;
    const std::string construccion = texto(viejo, "Construcción");
    if (tipo == 41) {
      // A Trombe wall keeps all it is; only its place is the new one's.
      const std::string origen = texto(nuevo, "Origen");
      nuevo->copiarAtributosDe(viejo);
      nuevo->ponAtributoTexto("Origen", origen);
    }
    nuevo->ponEspacio(planta, b->dameNombre());
    nuevo->ponPuntos(*viejo->dameCoordenadas());
    if (tipo == 3) nuevo->calcularGeometria();
    nuevo->ponAtributoTexto("Construcción", construccion);
    if (tipo == kParedInterior) nuevo->ponAtributoTexto("Vecino", texto(viejo, "Vecino"));
    if (tipo != 3) nuevo->calcularGeometria();
    for (Ventana* v : hijosDe<Ventana>(viejo)) {
      auto* copia = dynamic_cast<Ventana*>(nuevo->buscarPorNombre(nuevo->crearHijo(texto(v, "Nombre"), Ventana::TIPO)));
      if (!copia) continue;
      copia->copiarAtributosDe(v);
      copia->calcularGeometria();
    }
  }
  // The absorbed space goes, with its walls and windows, its markers and
  // its outline when nothing else uses it.
  if (auto* suya = dynamic_cast<Planta*>(otro->damePadre())) suya->eliminarEspacio(otro);
  elegidos_.erase(elegidos_.begin() + 1);
}

}  // namespace ordenes
