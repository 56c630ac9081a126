#include "engine/building/RequisitosMinimos.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

#include "engine/climate/CorrienteAire.h"
#include "engine/input/Global2.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/input/Tablas.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/envelope/Elemento.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

std::string p0(float v) { return plataforma::formatoC("%1.0f", v); }

// A U and its limit as a notice shows them: two decimals, or three when a U
// above its limit reads as the limit with two; a U that still does with
// three is shown rounded up to the thousandth after the limit's, so that a
// failed check never reads like a pass.
std::pair<std::string, std::string> textosU(float U, float limite) {
  const auto texto = [](double v, int d) { return plataforma::formatoC("%1.*f", d, v); };
  if (!(U > limite) || texto(U, 2) != texto(limite, 2)) return {texto(U, 2), texto(limite, 2)};
  std::string u = texto(U, 3);
  const std::string l = texto(limite, 3);
  if (u == l) u = texto((std::round(static_cast<double>(limite) * 1000.0) + 1.0) / 1000.0, 3);
  return {u, l};
}

void aviso(Global2* registro, bool ok, const std::string& texto) {
  if (registro) registro->avisoRequisito(ok, texto, 0);
}

// Element name, U and limit in the usual form of the transmittance notices.
std::string mensaje(const Elemento& e, float U, const std::string& medio, float limite) {
  const auto [u, l] = textosU(U, limite);
  return e.nombre + ": U = " + u + medio + l + "W/m2K";
}
const std::string ulimite = "W/m2K Ulimite = ";

bool esCubierta(float inclinacion) { return inclinacion < 60.0f || inclinacion > 300.0f; }
bool esSuelo(float inclinacion) { return inclinacion > 150.0f && inclinacion < 210.0f; }

} // namespace

void RequisitosMinimos::tomarDefectos() {
  if (!contexto_->defectos) return;
  he = contexto_->defectos->hcext + contexto_->defectos->hrext;
  hi = contexto_->defectos->hcint + contexto_->defectos->hrint;
  alturaForjado = contexto_->defectos->alturaForjado;
  pararTrasRequisitos = contexto_->defectos->stopTrasRequisitos;
}

float RequisitosMinimos::calcularFRsiMinimo(float Te, float phi) {
  // The vapour pressure indoors at 20 degrees C, raised to what a surface at
  // 80 % relative humidity holds; the surface must stay above its dew point.
  const float pv = 1.25f * (phi / 100.0f) * 2337.0f;
  const float rocio = CorrienteAire::dameTempRocio(pv);
  return (rocio - Te) / (20.0f - Te);
}

void RequisitosMinimos::calcularHumedadInterior(float Ti, float Te, float phie, float V, float G, float n,
                                                float* fRsi, float* phii) {
  // Vapour excess of the moisture production at the mean of the two
  // temperatures (water vapour: 462 J/kgK).
  const float exceso = n > 0.0f && V > 0.0f ? G / (n * V) * 462.0f * (Ti + Te + 546.3f) * 0.5f : 0.0f;
  *phii = (phie / 100.0f * CorrienteAire::presionSaturacion(Te) + exceso) / CorrienteAire::presionSaturacion(Ti) *
          100.0f;
  *fRsi = calcularFRsiMinimo(Te, *phii);
}

float RequisitosMinimos::transmitancia(Elemento& e) const {
  const bool interior = e.codigos.size() >= 2 && e.codigos[0] < 0 && e.codigos[1] < 0;
  float UA = 0.0f;
  e.dameTransmitanciaArea(&UA, interior ? hi : he, hi);
  const float A = e.areas.empty() ? 0.0f : e.areas[0];
  return A > 0.0f ? UA / A : 0.0f;
}

float RequisitosMinimos::factorReduccion(int u) const {
  if (u < 0 || u >= static_cast<int>(zonas.size())) return 1.0f;
  const int codigoU = -1 - u;
  float Hue = 0.0f, Hiu = 0.0f;
  for (const auto& z : zonas) {
    if (!z.simulada) continue;
    for (const auto& er : z.elementos) {
      Elemento& e = *er.elemento;
      if (e.codigos.size() < 2) continue;
      int otro;
      if (e.codigos[0] == codigoU)
        otro = e.codigos[1];
      else if (e.codigos[1] == codigoU)
        otro = e.codigos[0];
      else
        continue;
      float UA = 0.0f;
      if (otro >= 0) {
        e.dameTransmitanciaArea(&UA, he, hi);
        Hue += UA;
      } else if (-1 - otro < static_cast<int>(zonas.size()) && zonaDe(otro).habitable) {
        // Listed by both zones, so counted twice: halved below.
        e.dameTransmitanciaArea(&UA, hi, hi);
        Hiu += UA;
      }
    }
  }
  const ZonaRequisitos& zu = zonas[u];
  float caudal = zu.infiltracion * zu.area;  // m3/h
  if (zu.infiltracionPorRenovaciones)
    caudal *= zu.altura > alturaForjado ? zu.altura - alturaForjado : zu.altura;
  const float Hve = 0.34f * caudal;
  const float denominador = 0.5f * Hiu + Hue + Hve;
  return denominador > 0.0f ? (Hue + Hve) / denominador : 1.0f;
}

float RequisitosMinimos::calcularFactorReduccion(float U, int zonaActual, int z1, int z2) const {
  const int u = z1 == zonaActual ? z2 : z1;
  return U * factorReduccion(u);
}

void RequisitosMinimos::calcularHigrometria(ZonaRequisitos& z, const std::array<float, 12>& Te,
                                            const std::array<float, 12>& Ti, const std::array<float, 12>& HRe,
                                            const Tablas& limites) const {
  if (z.higrometriaHR > 0.0f) {
    z.fRsi = calcularFRsiMinimo(Te[0], z.higrometriaHR + 5.0f);
    z.humedadInterior.fill(z.higrometriaHR + 5.0f);
  } else if (z.higrometriaG > 0.0f) {
    float phii = 0.0f;
    calcularHumedadInterior(Ti[0], Te[0], HRe[0], z.area * z.altura, z.higrometriaG, z.higrometriaN, &z.fRsi, &phii);
    z.humedadInterior.fill(phii);
  } else {
    // Classes below 3 count as 3, above 5 as 5 (the zone reader admits only
    // 3, 4 and 5).
    const int k = std::clamp(static_cast<int>(z.claseHigrometria + 0.5f), 3, 5) - 3;
    static constexpr float humedades[3] = {55.0f, 62.0f, 70.0f};
    z.fRsi = limites.fRsiMinimo[k];
    z.humedadInterior.fill(humedades[k]);
  }
}

void RequisitosMinimos::comprobar(const std::array<float, 12>& Te, const std::array<float, 12>& Ti,
                                  const std::array<float, 12>& HRe, const std::string& zonaClimatica,
                                  const std::string& rutaTablas) {
  const Tablas limites(zonaClimatica, rutaTablas, !contexto_->global2 || contexto_->global2->invertirLongitud);
  comprobar(Te, Ti, HRe, zonaClimatica, limites);
}

void RequisitosMinimos::comprobar(const std::array<float, 12>& Te, const std::array<float, 12>& Ti,
                                  const std::array<float, 12>& HRe, const std::string& zonaClimatica,
                                  const Tablas& limites) {
  const bool reglasA = !contexto_->global2 || contexto_->global2->invertirLongitud;
  const float uMuros = limites.transmitanciaMaximaMuros;
  const float uSuelos = limites.transmitanciaMaximaSuelos;
  const float uCubiertas = limites.transmitanciaMaximaCubiertas;

  // Every zone's temperature factor and indoor humidities first: the surface
  // check of each element takes the largest of them.
  float fRsiMaximo = 0.0f;
  for (auto& z : zonas) {
    if (!z.simulada) continue;
    calcularHigrometria(z, Te, Ti, HRe, limites);
    fRsiMaximo = std::max(fRsiMaximo, z.fRsi);
  }

  auto claseDe = [](const ElementoRequisitos& er) {
    const auto& c = er.elemento->codigos;
    return c.size() >= 2 && c[0] < 0 && c[1] < 0 ? 1 : er.clase;
  };
  auto inclinacionDe = [](const ElementoRequisitos& er) {
    return er.inclinacion < 0.0f ? er.inclinacion + 360.0f : er.inclinacion;
  };
  // The zone on the other side of a partition of zone i (i itself when both
  // sides are i).
  auto otraZona = [](const Elemento& e, int i) {
    const int a = -1 - e.codigos[0], b = -1 - e.codigos[1];
    return a == i ? b : a;
  };
  auto habitable = [this](int i) { return i >= 0 && i < static_cast<int>(zonas.size()) && zonas[i].habitable; };
  auto esMedianera = [](const Elemento& e) { return e.tipo == "PARTY-WALL"; };

  // Window shares (Chilean rules): opaque, shared and window areas, the last
  // split by glazing kind.
  float Ao = 0.0f, As = 0.0f, Aw = 0.0f, Am = 0.0f, Ad = 0.0f, Al = 0.0f;
  if (!reglasA) {
    const bool zonaFria = zonaClimatica == "3" || zonaClimatica == "4" || zonaClimatica == "5" ||
                          zonaClimatica == "6" || zonaClimatica == "7";
    for (int i = 0; i < static_cast<int>(zonas.size()); ++i) {
      const auto& z = zonas[i];
      if (!z.simulada || !z.habitable) continue;
      for (const auto& er : z.elementos) {
        Elemento& e = *er.elemento;
        const float area = e.areas.empty() ? 0.0f : e.areas[0];
        const float t = inclinacionDe(er);
        switch (claseDe(er)) {
          case 0:
            Ao += area;
            break;
          case 1:
            if (t >= 60.0f && t <= 300.0f && !esSuelo(t)) {
              if (esMedianera(e) || !habitable(otraZona(e, i)))
                Ao += area;
              else if (tipoEdificio == "Bloque")
                As += area;
            }
            break;
          case 4:
            if (esCubierta(t)) {
              Aw += area;
              if (zonaFria) {
                const float U = transmitancia(e);
                aviso(contexto_->global2, U <= 3.6f,
                      "Ventana proyecto techumbre U = " + textosU(U, 3.6f).first +
                          " W/m2K U máximo permitido = 3.6 W/m2K ");
              }
            } else if ((t >= 60.0f && t <= 150.0f) || (t >= 210.0f && t <= 300.0f)) {
              Aw += area;
              const float U = transmitancia(e);
              (U > 3.6f ? Am : U > 2.4f ? Ad : Al) += area;
            }
            break;
          default:
            break;
        }
      }
    }
    Ao += 0.5f * As;
  }

  for (int i = 0; i < static_cast<int>(zonas.size()); ++i) {
    auto& z = zonas[i];
    if (!z.simulada || !z.habitable) continue;
    for (const auto& er : z.elementos) {
      if (reglasA && !er.comprobar) continue;
      Elemento& e = *er.elemento;
      const float U = transmitancia(e);
      const bool interior = e.codigos.size() >= 2 && e.codigos[0] < 0 && e.codigos[1] < 0;
      const float hExterior = interior ? hi : he;
      const float t = inclinacionDe(er);
      switch (claseDe(er)) {
        case 0:
          if (reglasA) {
            aviso(contexto_->global2, U <= uMuros, mensaje(e, U, ulimite, uMuros));
            e.comprobarCondensacionIntersticial(z.fRsi, hExterior, hi, Te.data(), Ti.data(), HRe.data(),
                                                z.humedadInterior.data());
            e.comprobarCondensacionSuperficial(fRsiMaximo);
          } else {
            aviso(contexto_->global2, U <= uMuros, mensaje(e, U, "W/m2K U máximo permitido muros = ", uMuros));
          }
          break;
        case 1: {
          if (esMedianera(e)) {
            if (!reglasA) break;
            aviso(contexto_->global2, U <= limites.transmitanciaMaximaMedianeras,
                  mensaje(e, U, ulimite, limites.transmitanciaMaximaMedianeras));
            e.comprobarCondensacionSuperficial(fRsiMaximo);
            break;
          }
          const int j = otraZona(e, i);
          // A partition between two habitable zones: only one from a
          // conditioned zone to an unconditioned one, whose U (with no
          // reduction) takes the limit of its tilt, from the conditioned side.
          const bool aSinAcondicionar =
              habitable(j) && z.acondicionado && j >= 0 && j < static_cast<int>(zonas.size()) && !zonas[j].acondicionado;
          if (habitable(j) && !aSinAcondicionar) break;
          const float Ub = aSinAcondicionar ? U : calcularFactorReduccion(U, i, i, j);
          float limite = uMuros;
          std::string medio = "W/m2K U máximo permitido muros = ";
          if (esCubierta(t)) {
            limite = uCubiertas;
            medio = "W/m2K U máximo permitido techumbres = ";
          } else if (esSuelo(t)) {
            limite = uSuelos;
            medio = "W/m2K U máximo permitido pisos ventilados = ";
          }
          aviso(contexto_->global2, Ub <= limite, mensaje(e, Ub, reglasA ? ulimite : medio, limite));
          break;
        }
        case 2:
          if (reglasA) {
            aviso(contexto_->global2, U <= uCubiertas, mensaje(e, U, ulimite, uCubiertas));
            e.comprobarCondensacionIntersticial(z.fRsi, hExterior, hi, Te.data(), Ti.data(), HRe.data(),
                                                z.humedadInterior.data());
            e.comprobarCondensacionSuperficial(fRsiMaximo);
          } else {
            aviso(contexto_->global2, U <= uCubiertas, mensaje(e, U, "W/m2K U máximo permitido techumbres = ", uCubiertas));
          }
          break;
        case 3:
          if (reglasA) {
            aviso(contexto_->global2, U <= uSuelos, mensaje(e, U, ulimite, uSuelos));
            if (e.clase == "underground_wall") {
              float Up = 0.0f;
              e.ajustarSuelo(&Up, anchoAislamientoPerimetral, resistenciaAislamientoPerimetral, hExterior, hi);
              const auto [u, l] = textosU(Up, uMuros);
              aviso(contexto_->global2, Up <= uMuros,
                    "\"Aislamiento Perimetral de la Solera\": U = " + u + ulimite + l + "W/m2K");
            }
            e.comprobarCondensacionSuperficial(fRsiMaximo);
          } else if (e.clase != "underground_wall") {
            aviso(contexto_->global2, U <= uSuelos, mensaje(e, U, ulimite, uSuelos));
          }
          break;
        case 4:
          if (reglasA) {
            e.comprobarCondensacionVentana(limites.transmitanciaMaximaHuecos, hExterior, hi,
                                           limites.permeabilidadMaximaHuecos);
            e.comprobarCondensacionSuperficial(fRsiMaximo);
          }
          break;
        default:
          break;
      }
    }
  }

  if (!reglasA) {
    static const char* textos[3] = {
        "Porcentaje de ventanas proyecto vidrio monolítico: ",
        "Porcentaje de ventanas proyecto doble vidriado hermético: ",
        "Porcentaje de ventanas proyecto doble vidriado hermético baja emisividad: "};
    const float areasVidrio[3] = {Am, Ad, Al};
    for (int k = 0; k < 3; ++k) {
      const float A = areasVidrio[k];
      if (A <= 0.0f) continue;
      const float P = A / (Aw + Ao) * 100.0f;
      const float Pmax = (A / Aw) * limites.porcentajeMaximoVentanas[k];
      aviso(contexto_->global2, P <= Pmax, textos[k] + p0(P) + "% Máximo permitido: " + p0(Pmax) + "%");
    }
  }

  std::string parar = pararTrasRequisitos;
  ValoresPorDefecto::quitarComillas(parar);
  if (contexto_->global2 && parar == "YES" && contexto_->global2->tipoEdificio == "OBJETO" && contexto_->global2->requisitoIncumplido)
    contexto_->global2->terminarConVeredicto(2);
}

} // namespace motor
