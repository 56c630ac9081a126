#include "report/TextosInforme.h"

#include <ctime>
#include <memory>
#include <random>

#include "platform/Numeros.h"

namespace informe {

Reloj relojDelSistema() {
  Reloj r;
  r.ahora = [] {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    Momento m;
    m.dia = tm.tm_mday;
    m.mes = tm.tm_mon + 1;
    m.anio = tm.tm_year + 1900;
    m.hora = tm.tm_hour;
    m.minuto = tm.tm_min;
    return m;
  };
  auto motor = std::make_shared<std::mt19937>(std::random_device{}());
  r.azar = [motor] { return static_cast<std::uint32_t>((*motor)()); };
  return r;
}

std::string textoFecha(const Momento& m) {
  return plataforma::formatoC("%02d/%02d/%04d", m.dia, m.mes, m.anio);
}

} // namespace informe
