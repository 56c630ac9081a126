#include "hvac/systems/AplicarSistemas.h"

#include "hvac/library/bdSistemaBase.h"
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
