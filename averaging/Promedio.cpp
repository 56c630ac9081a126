#include "averaging/Promedio.h"

#include <charconv>

#include "averaging/Proyectos.h"
#include "platform/Avisos.h"
#include "results/LectorResultados.h"

std::optional<int> comprobarMultiplicador(const std::string& texto, const std::string& proyecto) {
  int n = 0;
  const char* fin = texto.data() + texto.size();
  const bool cifras = !texto.empty() && texto.find_first_not_of("0123456789") == std::string::npos;
  const auto r = std::from_chars(texto.data(), fin, n);
  if (cifras && r.ec == std::errc() && r.ptr == fin && n >= 1) return n;
  plataforma::mostrarMensaje("El multiplicador \"" + texto + "\" del proyecto " + proyecto +
                                 " no es un valor valido: escriba un número entero mayor o igual que 1.",
                             "Quenta", plataforma::Icono::Ninguno);
  return std::nullopt;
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
