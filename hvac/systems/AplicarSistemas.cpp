#include "hvac/systems/AplicarSistemas.h"

#include "hvac/library/bdSistemaBase.h"
#include "hvac/systems/SIS_EDUnizona.h"
#include "hvac/systems/SistemaBase.h"
#include "hvac/systems/SistemasMultizona.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"

namespace {

void marcar(Espacio& e, float caudal, bool calienta, bool enfria) {
  if (caudal > 0) e.sumarCaudalVentilacion(caudal);
  if (calienta) e.ponCalefaccion();
  if (enfria) e.ponRefrigeracion();
}

}  // namespace

void hvac::aplicarSistemasAEspacios() {
  bdSistemaBase* sistemas = bdSistemaBase::existente(bdLibreria::kPrograma);
  if (!sistemas) return;
  Edificio* edificio = Edificio::dameInstancia("Edificio");
  for (int i = 0; i < sistemas->dameNumeroHijos(); ++i) {
    auto* s = dynamic_cast<SistemaBase*>(sistemas->dameHijo(i));
    if (!s) continue;
    const std::uint8_t t = s->dameTipo();
    if (t == 79) {
      s->marcarEspacios();
      continue;
    }
    // A ducted system without supply flow has nothing to share its outdoor
    // air by: its zones get none, and the user is told once.
    auto* ducto = dynamic_cast<SistemaMultizonaCD*>(s);
    if (ducto && !(ducto->dameCaudalImpulsionTotal() > 0) && ducto->dameVentilacion() > 0)
      plataforma::mostrarMensaje("El sistema '" + s->dameNombre() +
                                     "' no tiene caudal de impulsión en sus unidades terminales: "
                                     "su caudal de aire exterior no se reparte entre sus zonas",
                                 "Aviso", plataforma::Icono::Aviso);
    for (int p = 0; p < edificio->dameNumeroHijos(); ++p) {
      ObjetoBase* planta = edificio->dameHijo(p);
      auto espacio = [planta](const std::string& z) {
        return dynamic_cast<Espacio*>(planta->buscarPorNombre(z));
      };
      if (t == 81 || t == 83) {
        for (int k = 0; k < s->dameNumeroUnidadesTerminales(); ++k)
          if (Espacio* e = espacio(s->dameZonaUnidadTerminal(k)))
            marcar(*e, s->dameVentilacionUnidadTerminal(k), s->unidadTerminalCalienta(k),
                   s->unidadTerminalEnfria(k));
      } else if (t == 82 || t == 84) {
        const float total = s->dameCaudalImpulsionTotal();
        for (const std::string& z : s->dameListaZonas())
          if (Espacio* e = espacio(z))
            marcar(*e, s->repartirVentilacion(s->dameCaudalImpulsionZona(z), total), true, true);
      } else if (t == 80 || t == 86) {
        for (const std::string& z : s->dameListaZonas())
          if (Espacio* e = espacio(z)) marcar(*e, 0.0f, true, false);
      }
    }
  }
}

std::vector<hvac::ServiciosZona> hvac::serviciosPorZona(SistemaBase& s) {
  std::vector<ServiciosZona> r;
  auto anadir = [&r](const std::string& zona, bool calienta, bool enfria) {
    if (zona.empty() || (!calienta && !enfria)) return;
    for (ServiciosZona& z : r)
      if (z.zona == zona) {
        z.calienta = z.calienta || calienta;
        z.enfria = z.enfria || enfria;
        return;
      }
    r.push_back({zona, calienta, enfria});
  };
  const std::uint8_t t = s.dameTipo();
  if (auto* unizona = dynamic_cast<SIS_EDUnizona*>(&s)) {
    bool calienta = false, enfria = false;
    unizona->serviciosEquipo(calienta, enfria);
    std::string zona;
    unizona->dameAtributoTexto("Zona", zona);
    anadir(zona, calienta, enfria);
  } else if (t == 81 || t == 83) {
    for (int k = 0; k < s.dameNumeroUnidadesTerminales(); ++k)
      anadir(s.dameZonaUnidadTerminal(k), s.unidadTerminalCalienta(k), s.unidadTerminalEnfria(k));
  } else if (t == 82 || t == 84) {
    for (const std::string& z : s.dameListaZonas()) anadir(z, true, true);
  } else if (t == 80 || t == 86) {
    for (const std::string& z : s.dameListaZonas()) anadir(z, true, false);
  }
  return r;
}

std::string hvac::avisoZonasCompartidas(const std::string& nombre) {
  bdSistemaBase* sistemas = bdSistemaBase::existente(bdLibreria::kPrograma);
  if (!sistemas) return {};
  int propio = -1;
  std::vector<std::vector<ServiciosZona>> servicios;
  for (int i = 0; i < sistemas->dameNumeroHijos(); ++i) {
    auto* s = dynamic_cast<SistemaBase*>(sistemas->dameHijo(i));
    servicios.push_back(s ? serviciosPorZona(*s) : std::vector<ServiciosZona>{});
    if (s && s->dameNombre() == nombre) propio = i;
  }
  if (propio < 0) return {};
  std::string aviso;
  for (const ServiciosZona& z : servicios[static_cast<std::size_t>(propio)]) {
    // Per service, the first system that gives it and the others.
    for (const bool calor : {true, false}) {
      if (!(calor ? z.calienta : z.enfria)) continue;
      std::vector<int> dan;
      for (std::size_t i = 0; i < servicios.size(); ++i)
        for (const ServiciosZona& o : servicios[i])
          if (o.zona == z.zona && (calor ? o.calienta : o.enfria)) dan.push_back(static_cast<int>(i));
      if (dan.size() < 2) continue;
      std::string lista;
      for (std::size_t k = 0; k < dan.size(); ++k) {
        if (k > 0) lista += k + 1 == dan.size() ? " y " : ", ";
        lista += "'" + sistemas->dameHijo(dan[k])->dameNombre() + "'";
      }
      if (!aviso.empty()) aviso += "\n";
      aviso += "La zona '" + z.zona + "' recibe " + (calor ? "calefacción" : "refrigeración") + " de los sistemas " +
               lista + ": el cálculo de sistemas se la da solo al primero, '" +
               sistemas->dameHijo(dan.front())->dameNombre() + "'.";
    }
  }
  return aviso;
}
