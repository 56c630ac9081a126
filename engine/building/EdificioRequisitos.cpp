// The building's minimum-requirements check: its zones and element lists
// handed to RequisitosMinimos.
#include "engine/building/Edificio.h"
#include "engine/envelope/Elemento.h"
#include "engine/building/RequisitosMinimos.h"
#include "engine/building/Zona.h"
#include "engine/envelope/MuroCapas.h"

namespace motor {

void Edificio::comprobarRequisitosMinimos(const std::array<float, 12>& temperaturaExterior, float,
                                          const std::array<float, 12>& temperaturaInterior,
                                          const std::array<float, 12>& humedadExterior,
                                          const std::array<float, 12>&, const std::string& zona,
                                          const std::string& rutaTablas) {
  RequisitosMinimos r(*contexto_);
  r.tomarDefectos();
  r.tipoEdificio = tipoEdificio;
  r.pararTrasRequisitos = pararTrasRequisitos;
  r.anchoAislamientoPerimetral = profundidadAislamientoPerimetral;
  r.resistenciaAislamientoPerimetral = resistenciaAislamientoPerimetral;
  r.zonas.resize(numeroEspacios);
  for (int i = 0; i < numeroEspacios; ++i) {
    ZonaRequisitos& zr = r.zonas[i];
    Zona* z = i < static_cast<int>(zonasPorEspacio.size()) ? zonasPorEspacio[i] : nullptr;
    zr.nombre = i < static_cast<int>(nombresEspacios.size()) ? nombresEspacios[i] : std::string();
    if (!z) {
      zr.simulada = false;
      continue;
    }
    zr.habitable = z->habitable;
    zr.acondicionado = z->acondicionado;
    zr.area = z->area;
    zr.altura = z->altura;
    zr.higrometriaHR = z->higrometria[0];
    zr.higrometriaG = z->higrometria[1];
    zr.higrometriaN = z->higrometria[2];
    zr.claseHigrometria = z->higrometria[3];
    zr.infiltracion = z->infiltracion;
    zr.infiltracionPorRenovaciones = z->infiltracionPorRenovaciones;
    for (int k = 0; k < static_cast<int>(z->elementos.size()); ++k) {
      Elemento* e = z->elementos[k];
      ElementoRequisitos er;
      er.elemento = e;
      er.clase = z->clasificarElemento(k);
      float azimut = 0.0f;
      Zona::dameInclinacionAzimut(*e, &er.inclinacion, &azimut);
      if (const auto* muro = dynamic_cast<const MuroCapas*>(e)) er.comprobar = muro->comprobarRequisitosMinimos;
      zr.elementos.push_back(er);
    }
  }
  r.comprobar(temperaturaExterior, temperaturaInterior, humedadExterior, zona, rutaTablas);
}

} // namespace motor
