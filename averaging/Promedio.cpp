#include "averaging/Promedio.h"

#include "averaging/Proyectos.h"
#include "platform/Avisos.h"
#include "results/LectorResultados.h"

int comprobarMultiplicador(const std::string& texto) {
  const int n = Proyectos::valorEntero(texto);
  if (n >= 1) return n;
  plataforma::mostrarMensaje("El multiplicador " + std::to_string(n) + " no es un valor valido", "Quenta",
                             plataforma::Icono::Ninguno);
  return 1;
}

std::optional<FigurasPromedio> calcularPromedio(const Proyectos& p) {
  float shO = 0, shR = 0, scO = 0, scR = 0;
  for (int i = 0; i < p.dameNumeroProyectos(); ++i) {
    float area = 0, hO = 0, hR = 0, cO = 0, cR = 0;
    if (!LectorResultados::aReal(p.dameArea(i), area) || !LectorResultados::aReal(p.dameCalefaccionObjeto(i), hO) ||
        !LectorResultados::aReal(p.dameCalefaccionReferencia(i), hR) ||
        !LectorResultados::aReal(p.dameRefrigeracionObjeto(i), cO) ||
        !LectorResultados::aReal(p.dameRefrigeracionReferencia(i), cR))
      return std::nullopt;
    const long double am = static_cast<long double>(area) * p.dameMultiplicador(i);
    shO = static_cast<float>(shO + hO * am);
    shR = static_cast<float>(shR + hR * am);
    scO = static_cast<float>(scO + cO * am);
    scR = static_cast<float>(scR + cR * am);
  }
  FigurasPromedio f;
  f.porcentajeCalefaccion = shR == 0 ? 0.0f : static_cast<float>(shO / shR * 100);
  f.porcentajeRefrigeracion = scR == 0 ? 0.0f : static_cast<float>(scO / scR * 100);
  const float total = scO - shO;
  f.proporcionCalefaccion = total == 0 ? 0.0f : static_cast<float>(-shO / total * 100);
  f.proporcionRefrigeracion = 100 - f.proporcionCalefaccion;
  return f;
}

void guardarFiguras(Proyectos& p, const FigurasPromedio& f) {
  p.ponPorcentajeCalefaccion(f.porcentajeCalefaccion);
  p.ponPorcentajeRefrigeracion(f.porcentajeRefrigeracion);
  p.ponProporcionCalefaccion(f.proporcionCalefaccion);
  p.ponProporcionRefrigeracion(f.proporcionRefrigeracion);
}
