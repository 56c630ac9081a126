#include "tools/morlo/Clima.h"

#include "engine/base/ParadaMotor.h"
#include "engine/climate/AnioMeteo.h"
#include "tools/morlo/Aborto.h"

namespace morlo {

Clima leerClima(const std::string& ruta) {
  Clima c;
  try {
    const motor::AnioMeteo anio(ruta);
    if (anio.empaquetado()) {
      const motor::MeteoEmpaquetado& p = anio.paquete();
      for (int i = 0; i < Clima::kHoras; ++i) {
        c.temperatura.push_back(5.0 / 9.0 * (p.tSeca[std::size_t(i)] - 32.0));
        c.humedad.push_back(p.humedadAbsoluta[std::size_t(i)]);
      }
    } else {
      for (int i = 0; i < Clima::kHoras; ++i) {
        const motor::AnioMeteo::Linea& v = anio.linea(i);
        c.temperatura.push_back(v[3]);
        c.humedad.push_back(v[7]);
      }
    }
  } catch (const motor::ParadaMotor&) {
    // The reader's text names the file: it stays out of the log.
    abortar("El fichero meteorológico no se puede leer o no tiene un año completo");
  }
  return c;
}

}  // namespace morlo
