#include "engine/zonal/Domain.h"

#include <string>
#include <vector>

#include "engine/input/CondicionesPolutantes.h"
#include "engine/input/LeerBDL.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/input/ValoresPorDefecto.h"

namespace motor {

namespace {

// Shape, sizes and conditions of an inlet or outlet record.
void leerAbertura(const LeerBDL* entrada, const LeerBDL& espacio, const std::string& prefijo, std::vector<std::string>& avisos,
                  int& forma, float& diametro, float& x, float& y, float& valor1, float* valor2,
                  const char* clave1, const char* clave2) {
  std::string tipo;
  if (espacio.leerCadena(prefijo + "-TYPE", tipo) != 0) avisos.push_back("Falta " + prefijo + "-TYPE");
  if (entrada) {
    LeerBDL registro(*entrada, prefijo + "-TYPE ", tipo);
    std::string figura;
    registro.leerCadena(prefijo + "-SHAPE", figura);
    if (figura == "ROUND") {
      forma = 1;
      registro.leerReal(prefijo + "-DIAMETER", diametro);
    } else if (figura == "SQUARE") {
      forma = 2;
      registro.leerReal(prefijo + "-X-DIMENSION", x);
      registro.leerReal(prefijo + "-Y-DIMENSION", y);
    } else {
      avisos.push_back(prefijo + "-SHAPE de " + prefijo + "-TYPE " + tipo + " mal definido");
    }
  }
  std::string condiciones;
  if (espacio.leerCadena(prefijo + "-CONDITIONS", condiciones) != 0)
    avisos.push_back("Falta " + prefijo + "-CONDITIONS");
  if (entrada) {
    LeerBDL registro(*entrada, prefijo + "-CONDITIONS ", condiciones);
    registro.leerReal(clave1, valor1);
    if (valor2) registro.leerReal(clave2, *valor2);
  }
}

} // namespace

Domain::Domain(const ContextoEjecucion& contexto, const LeerBDL& espacio) {
  const CondicionesPolutantes* contaminantes = contexto.contaminantes;
  if (!contaminantes) return;
  numeroContaminantes = contaminantes->numeroContaminantes;
  difusividad = contaminantes->difusividadAire;
  concentracionChorro = contaminantes->concentracionChorro;
  leerAbertura(contexto.lectorEntrada, espacio, "INLET", avisos, formaEntrada, diametroEntrada, entradaX, entradaY, velocidadEntrada,
               &temperaturaEntrada, "INLET-V0", "INLET-T0");
  leerAbertura(contexto.lectorEntrada, espacio, "OUTLET", avisos, formaSalida, diametroSalida, salidaX, salidaY, presionExterior,
               nullptr, "EXTERNAL-PRESSURE", "");
  if (const ValoresPorDefecto* defectos = contexto.defectos) {
    particionChorro = defectos->jetPartition;
    particionTransversal = defectos->crossPartition;
    particiones = {defectos->xPartition, defectos->yPartition, defectos->zPartition};
    temperaturaAire = defectos->airTemperature;
  }
  espacio.leerCadena("INLET-WALL", paredEntrada);
  espacio.leerCadena("OUTLET-WALL", paredSalida);
  espacio.leerReal("INLET-X", posicionEntrada[0]);
  espacio.leerReal("INLET-Y", posicionEntrada[1]);
  espacio.leerReal("OUTLET-X", posicionSalida[0]);
  espacio.leerReal("OUTLET-Y", posicionSalida[1]);
}

void Domain::aCoordenadasLocales() {
  for (auto* p : {&centroEntrada, &centroSalida}) {
    const float dx = (*p)[0] - origen[0], dy = (*p)[1] - origen[1], dz = (*p)[2] - origen[2];
    *p = {cosAngulo * dx + senoAngulo * dy, -senoAngulo * dx + cosAngulo * dy, dz};
  }
}

} // namespace motor
