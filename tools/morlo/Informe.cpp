#include "tools/morlo/Informe.h"

#include <array>
#include <cmath>

#include "platform/Numeros.h"
#include "tools/morlo/Entrada.h"
#include "tools/morlo/Simulacion.h"

namespace morlo {

namespace {

using Valores = std::array<double, kServicios>;

const char* const kClaves[kServicios] = {"CAL", "REF", "ACS"};

std::string numero(double v) {
  // No "-0.000" for a value that rounds to nothing.
  return plataforma::formatoC("%.3f", std::fabs(v) < 0.0005 ? 0.0 : v);
}

// A record name as a quoted name can hold it.
std::string nombreRegistro(const std::string& nombre) {
  std::string n;
  for (char c : nombre)
    if (c != '"' && static_cast<unsigned char>(c) >= 0x20) n += c;
  return n;
}

std::string linea(const std::string& clave, const std::string& valor) {
  return "   " + clave + " = " + valor + "\n";
}

std::string registro(const std::string& nombre, const Valores& v, bool total, const std::string& resto = {}) {
  std::string t = "\"" + nombreRegistro(nombre) + "\" = INFORME\n";
  for (int k = 0; k < kServicios; ++k) t += linea(kClaves[k], numero(v[static_cast<std::size_t>(k)]));
  if (total) t += linea("TOT", numero(v[0] + v[1] + v[2]));
  return t + resto + "   ..\n";
}

Valores finalDe(const ResultadoSistema& s, const std::string* energia) {
  Valores v{};
  for (int k = 0; k < kServicios; ++k) {
    const ResultadoServicio& r = s.servicios[static_cast<std::size_t>(k)];
    if (!energia) {
      v[static_cast<std::size_t>(k)] = r.finalTotal();
    } else if (const auto i = r.final.find(*energia); i != r.final.end()) {
      v[static_cast<std::size_t>(k)] = i->second;
    }
  }
  return v;
}

}  // namespace

std::string textoInforme(const Entrada& entrada, const Resultado& r) {
  Valores final{}, primaria{}, emisiones{}, cubierta{}, noCubierta{};
  for (const ResultadoSistema& s : r.sistemas)
    for (int k = 0; k < kServicios; ++k) {
      const auto u = static_cast<std::size_t>(k);
      const ResultadoServicio& v = s.servicios[u];
      cubierta[u] += v.cubierta;
      noCubierta[u] += v.noCubierta;
      for (const auto& [nombre, kwh] : v.final) {
        const TipoEnergia* e = entrada.energia(nombre);
        final[u] += kwh;
        primaria[u] += kwh * (e ? e->primaria : 0.0);
        emisiones[u] += kwh * (e ? e->emisiones : 0.0);
      }
    }
  std::string t = "$ Simulación horaria de los sistemas: un año del edificio entero\n"
                  "$ Energía en kWh, emisiones en kg de CO2, horas no cubiertas en horas\n";
  t += registro("Global Energía Final", final, true);
  t += registro("Global Energía Primaria", primaria, true);
  t += registro("Global Emisiones CO2", emisiones, true);
  t += registro("Global Demanda Cubierta", cubierta, true);
  t += registro("Global Demanda No Cubierta", noCubierta, true);
  t += registro("Global Demanda Sin Sistema", r.sinSistema, true);
  Valores horas{};
  for (int k = 0; k < kServicios; ++k)
    horas[static_cast<std::size_t>(k)] = r.horasNoCubiertas[static_cast<std::size_t>(k)];
  t += registro("Global Horas No Cubiertas", horas, false);
  for (const TipoEnergia& e : entrada.energias) {
    Valores v{};
    for (const ResultadoSistema& s : r.sistemas) {
      const Valores x = finalDe(s, &e.nombre);
      for (std::size_t k = 0; k < v.size(); ++k) v[k] += x[k];
    }
    t += registro("Energía Final " + e.nombre, v, true);
  }
  for (const ResultadoSistema& s : r.sistemas) {
    std::string resto;
    for (int k = 0; k < kServicios; ++k) {
      const ResultadoServicio& v = s.servicios[static_cast<std::size_t>(k)];
      resto += linea(std::string("DEMANDA-CUBIERTA-") + kClaves[k], numero(v.cubierta));
      resto += linea(std::string("DEMANDA-NO-CUBIERTA-") + kClaves[k], numero(v.noCubierta));
      resto += linea(std::string("HORAS-NO-CUBIERTAS-") + kClaves[k], std::to_string(v.horasNoCubiertas));
    }
    t += registro("Sistema " + s.nombre, finalDe(s, nullptr), true, resto);
  }
  return t;
}

}  // namespace morlo
