#include "engine/envelope/Underground.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <typeinfo>
#include <vector>

#include "engine/base/Clave.h"
#include "engine/base/Numerico.h"
#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/input/ValoresPorDefecto.h"

namespace motor {

namespace {

constexpr float pi = 3.141592f;


float real(const LeerBDL& l, const std::string& clave, float porDefecto) {
  float v = porDefecto;
  if (l.leerReal(clave, v) != 0) v = porDefecto;
  return v;
}

float media(const float* v, int n) {
  double s = 0.0;
  for (int i = 0; i < n; ++i) s += v[i];
  return n > 0 ? static_cast<float>(s / n) : 0.0f;
}

} // namespace

Underground::Underground(const ContextoEjecucion& contexto, const std::string& nombreElemento, int numConexiones,
                         const float* areasC, const int* codigosC, float altura, float cota,
                         unsigned char marcaElemento)
    : MuroCapas(contexto), alturaEspacio(altura), cotaPlanta(cota) {
  // Base values, connections and series.
  clase = "underground_wall";
  tipo = "none";
  nombre = nombreElemento;
  marca = marcaElemento;
  esPared = esTecho = esSuelo = 0;
  crearConexiones(numConexiones);
  for (int i = 0; i < numConexiones; ++i) {
    codigos[i] = codigosC[i];
    areas[i] = areasC[i];
  }
  crearSeries();
  const ValoresPorDefecto* d = contexto_->defectos;

  // Perimeter insulation of the building.
  bool hayParametros = false;
  const LeerBDL parametros = LeerBDL::leerTrozo(entrada(), "BUILD-PARAMETERS", hayParametros);
  anchoAislamientoPerimetral = real(parametros, "D-AISLAMIENTO-PERIMETRAL", 0.0f);
  resistenciaAislamientoPerimetral = real(parametros, "RA-AISLAMIENTO-PERIMETRAL", 0.0f);

  // The element's own record.
  const LeerBDL registro(entrada(), "UNDERGROUND-WALL", nombre);
  if (!registro.dameTexto()) parar(3, "No se encuentra: " + nombre + " (UNDERGROUND-WALL)");
  areaElemento = real(registro, " AREA ", areas.empty() ? 0.0f : areas[0]);
  perimetroElemento = real(registro, " PERIMETRO ", areas.size() > 1 ? areas[1] : 0.0f);

  // Method, mode and profiles; position.
  elegirMetodo();
  if (registro.leerCadena("PROFILE-REPORT ", informePerfil) != 0) informePerfil = "NONE";
  leerPosicion(registro);

  // The construction.
  std::string nombreConstruccion;
  registro.leerCadena("CONSTRUCTION", nombreConstruccion);
  const LeerBDL construccion(entrada(), "CONSTRUCTION", nombreConstruccion);
  if (!construccion.dameTexto()) parar(3, "No se encuentra: " + nombreConstruccion + " (CONSTRUCTION)");
  const std::string malDefinido = "CONSTRUCTION mal definido: " + nombreConstruccion;
  registro.leerReal(" ABSORPTANCE ", absortancia1);
  emisividad1 = emisividad2 = 0.9f;
  std::string tipoConstruccion;
  if (construccion.leerCadena(" TYPE ", tipoConstruccion) != 0) parar(3, malDefinido);
  leerRecubrimiento(construccion);

  const float paso = contexto_->global2 ? contexto_->global2->pasoTiempo : 3600.0f;
  const auto capaSuelo = [&] {
    espesor[0] = d ? d->groundL : 1.0f;
    conductividad[0] = d ? d->groundK : 2.0f;
    densidad[0] = d ? d->groundRo : 2000.0f;
    calorEspecifico[0] = d ? d->groundSh : 1000.0f;
    resistenciaVapor[0] = d ? d->groundRv : 1.0f;
    resistencia[0] = 0.0f;
  };
  if (tipoConstruccion == "LAYERS") {
    // Layers behind the soil layer.
    LecturaCapas op;
    op.sinMasaEsResistencia = false;
    op.mensajeSinMateriales = malDefinido;
    leerCapas(construccion, op, 1);
    capaSuelo();
    aplicarAislamientoPerimetral();
    pasoTiempo = metodo == "FINITE-DIFFERENCES" ? paso : 3600.0f;
    if (metodo == "FINITE-DIFFERENCES") conductanciaResistivas(false);
  } else {
    // Soil layer and one resistance of 1 / U.
    float U = 0.0f;
    construccion.leerReal("U-VALUE =", U);
    numCapas = 2;
    for (auto* v : {&espesor, &conductividad, &densidad, &calorEspecifico, &resistencia,
                    &resistenciaVapor, &espesorLista, &porosidad, &tortuosidad})
      v->assign(numCapas, 0.0f);
    nombresMateriales.assign(numCapas, std::string());
    capaSuelo();
    resistencia[1] = U > 0.0f ? 1.0f / U : 1000000.0f;
    resistenciaVapor[1] = d ? d->vapourDiffusivityFactor : 1.0f;
    aplicarAislamientoPerimetral();
    pasoTiempo = paso;
  }
  masaSuperficial = 0.0f;
  for (int i = 0; i < numCapas; ++i) masaSuperficial += densidad[i] * espesor[i];

  // Conduction series.  A resistive layer without thickness is given 1 cm
  // for the node model (a layer of no thickness carries no resistance there).
  Derivacion op;
  op.elegirCruzada = false;
  op.depurarPolos = false;
  op.elevarEspesor = true;
  derivarSeries(op);

  // Edge insulation, pollutants, profiles and air layers.
  psiBorde = real(registro, "EDGE-INSU-TRANSM", d ? d->groundEit : 0.0f);
  // The soil has no material record: for pollutants it is taken as the
  // construction layer it touches.
  prepararContaminantes(true);
  if (metodo == "FINITE-DIFFERENCES") prepararPerfiles();
  espesorAireEquivalente(0.0f);
}

Underground::~Underground() { liberarConexiones(); }

void Underground::leerPosicion(const LeerBDL& registro) {
  zTerreno = contexto_->defectos ? contexto_->defectos->groundZground : 0.0f;
  alturaElemento = contexto_->defectos ? contexto_->defectos->groundHeight : 0.0f;
  std::string posicion;
  if (registro.leerCadena("LOCATION", posicion) == 0) {
    if (posicion == "BOTTOM") esSuelo = 1;
    else if (posicion == "TOP") esTecho = 1;
    else esPared = 1;
  } else {
    float inclinacion = 90.0f;
    if (registro.leerReal("TILT", inclinacion) == 0) {
      const double t = std::acos(std::cos(inclinacion * M_PI / 180.0)) * 180.0 / M_PI;
      // Tolerance for the rounding of the fold at the 45 and 135 degree limits.
      if (t >= 45.0 - 1e-4 && t <= 135.0 + 1e-4) esPared = 1;
      else if (t < 45.0) esTecho = 1;
      else esSuelo = 1;
    } else {
      esPared = 1;
      if (contexto_->global2) {
        contexto_->global2->escribirError("El cerramiento en contacto con el terreno " + nombre +
                               " está mal definido\n");
        contexto_->global2->escribirError("falta TILT. Se tomará por defecto  90");
      }
    }
  }
  if (registro.leerReal("Z-GROUND =", zTerreno) != 0) zTerreno = -cotaPlanta;
  if (zTerreno > 0.0f) zTerreno = -zTerreno;
  if (registro.leerReal("HEIGHT =", alturaElemento) != 0) alturaElemento = alturaEspacio;
}

void Underground::aplicarAislamientoPerimetral() {
  float& D = anchoAislamientoPerimetral;
  float& Ra = resistenciaAislamientoPerimetral;
  float extra = 0.0f;
  if (D > 0.0f && D < 1.5f) extra = 2.0f / 3.0f * D * Ra;
  else if (D >= 1.5f) extra = Ra;
  int mayor = 0;
  float Rmayor = 0.0f;
  for (int i = 1; i < numCapas; ++i) {
    const float R = conductividad[i] > 0.0f ? espesor[i] / conductividad[i] : resistencia[i];
    if (R > Rmayor) {
      Rmayor = R;
      mayor = i;
    }
  }
  if (conductividad[mayor] > 0.0f)
    conductividad[mayor] = espesor[mayor] / (espesor[mayor] / conductividad[mayor] + extra);
  else
    resistencia[mayor] += extra;
  if (D == 0.0f || Ra == 0.0f) {
    Ra = conductividad[mayor] > 0.0f ? espesor[mayor] / conductividad[mayor] : resistencia[mayor];
    D = 1.5f;
  }
}

float Underground::resistenciaSinSuelo(float Rn) const {
  const float gl = contexto_->defectos ? contexto_->defectos->groundL : 1.0f, gk = contexto_->defectos ? contexto_->defectos->groundK : 2.0f;
  return std::max(1.0f / transmitancia - gl / gk - Rn, 0.0f);
}

void Underground::calcularCoeficienteSuelo() {
  const ValoresPorDefecto* d = contexto_->defectos;
  const float lambda = conductividadTerreno = d ? d->groundK : 2.0f;
  const float he = d ? d->hcext + d->hrext : 0.0f, hi = d ? d->hcint + d->hrint : 0.0f;
  resistenciaExterior = he != 0.0f ? 1.0f / he : 100000000.0f;
  resistenciaInterior = hi != 0.0f ? 1.0f / hi : 100000000.0f;
  float Rf = 0.0f, w = 0.0f;
  for (int i = 1; i < numCapas; ++i) {
    Rf += conductividad[i] == 0.0f ? resistencia[i] : espesor[i] / conductividad[i];
    w += espesor[i];
  }
  resistenciaConstruccion = Rf;
  espesorConstruccion = w;
  const float dt = espesorEquivalente = lambda * (resistenciaExterior + Rf + resistenciaInterior) + w;
  const float A = areaSuelo = areas.empty() ? 0.0f : areas[0];
  const float P = perimetroExpuesto;
  coeficienteTerreno = d ? d->groundL2dsteady : 0.0f;
  const float B = dimensionCaracteristica = P > 0.000001f ? 2.0f * A / P : 0.0f;

  const LeerBDL registro(entrada(), "UNDERGROUND-WALL", nombre);
  if (!registro.dameTexto()) parar(3, "No se encuentra: " + nombre + " (UNDERGROUND-WALL)");
  float dado = 0.0f;
  if (registro.leerReal("U-VALUE =", dado) == 0) {
    coeficienteTerreno = dado;
    return;
  }
  const float z = std::fabs(zTerreno);
  float U = 0.0f;
  if (esPared) {
    // Basement wall of EN ISO 13370 down to depth z (the wall's own level, or
    // its height when it starts at ground level), with the wall's equivalent
    // thickness in place of the floor's: walls never get an exposed
    // perimeter, and without this they would carry no steady heat flow.
    const float profundidad = z > 0.0f ? z : alturaElemento;
    const float dw = lambda * (resistenciaExterior + Rf + resistenciaInterior);
    if (profundidad > 0.0f && dw > 0.0f)
      U = 2.0f * lambda / (pi * profundidad) * (1.0f + 0.5f * dw / (dw + profundidad)) *
          std::log(profundidad / dw + 1.0f);
    coeficienteTerreno = U * A;
    return;
  }
  if (esTecho) {
    // A roof under a soil cover of depth z: one-dimensional flow through the
    // cover and the construction.
    U = 1.0f / (resistenciaExterior + Rf + resistenciaInterior + z / lambda);
    coeficienteTerreno = U * A;
    return;
  }
  if (B < 0.0000001f) {
    coeficienteTerreno = 0.0f;
    return;
  }
  const float dz = dt + 0.5f * z;
  if (dz >= B)
    U = lambda / (0.457f * B + dz);
  else
    U = 2.0f * lambda / (pi * B + dz) * std::log(pi * B / dz + 1.0f);
  coeficienteTerreno = psiBorde * P + U * A;
}

void Underground::dameTransmitanciaArea(float* out, float, float) {
  const float A = areas.empty() ? 0.0f : areas[0];
  const float B = perimetroElemento > 0.0f ? areaElemento / (0.5f * perimetroElemento) : 0.0f;
  float D = anchoAislamientoPerimetral, Ra = resistenciaAislamientoPerimetral;
  const float Z = zTerreno;
  float R = resistenciaSinSuelo(Ra);
  float U = 0.0f;
  if (Z < 0.0f || esPared) {
    if (esPared) {
      const float H = alturaElemento - Z;
      U = H > 0.0f ? std::log((R + Ra + 0.785f * H) / (R + Ra)) / (0.785f * H)
                   : std::log((R + Ra + 2.355f) / (R + Ra)) / 2.355f;
    } else if (B > 0.0f) {
      const float r = R + Ra - 0.17f;
      U = (2.0f / B) * 0.6366f *
          std::log((1.5708f * B + 0.295f + r - 0.7854f * Z) / (0.295f + r - 0.7854f * Z));
    }
  } else if (B > 0.0f) {
    if (D <= 0.0f || Ra <= 0.0f) {
      D = 1.5f;
      Ra = 0.000001f;
      R = resistenciaSinSuelo(Ra);
    }
    U = (2.0f / B) * 0.6366f *
        (std::log((1.5708f * B + 0.295f + R) / (0.295f + R)) -
         std::log((1.5708f * D + 0.295f + R) / (0.295f + R)) +
         std::log((1.5708f * D + 0.295f + Ra) / (0.295f + Ra)));
  }
  *out = U * A;
}

void Underground::ajustarSuelo(float* out, float w, float Rn, float, float) {
  w = std::min(w, 1.0f);
  if (w <= 0.0f || Rn <= 0.0f) {
    w = 1.0f;
    Rn = resistenciaAislamientoPerimetral;
    // No insulation anywhere: a band of negligible resistance.
    if (Rn <= 0.0f) Rn = 0.000001f;
  }
  const float R = resistenciaSinSuelo(Rn);
  *out = 2.0f * 0.6366f *
         (std::log((R + 1.8658f) / (R + 0.295f)) -
          std::log((1.5708f * w + 0.295f + R) / (R + 0.295f)) +
          std::log((1.5708f * w + 0.295f + Rn) / (Rn + 0.295f)));
}

void Underground::comprobarCondensacionIntersticial(float, float, float, const float* Te,
                                                    const float* Ti, const float* HRe,
                                                    const float* HRi) {
  comprobarGlaser(Te, Ti, HRe, HRi);
}

void Underground::calcularCaras(int n, int, const float*, const float*, const float*,
                                const float* Tair1, const float*, const float*, const float*,
                                const float* I2a, const float* I2b, const float*,
                                const float* Tair2, const float* Trad2, const float* hc2,
                                const float* hr2, bool arranque) {
  if (n <= 0) return;
  // A zone's side hands one series as both irradiances (its zeros) and one
  // as both temperatures: a pair that is one series is averaged and shifted
  // once.
  const bool unaIrradiancia = I2b == I2a, unaTemperatura = Trad2 == Tair2;
  const float mTair1 = media(Tair1, n), mI2a = media(I2a, n), mI2b = unaIrradiancia ? mI2a : media(I2b, n);
  const float mTair2 = media(Tair2, n), mTrad2 = unaTemperatura ? mTair2 : media(Trad2, n);
  // Each written whole before it is read.
  VectorSinIniciar<float> Ia(n), Ib(unaIrradiancia ? 0 : n), Ta(n), Tr(unaTemperatura ? 0 : n), q2(n);
  const std::vector<float> cero(n, 0.0f);
  const auto menos = [](float media) { return [media](auto x, auto) { return x - media; }; };
  const std::size_t horas = static_cast<std::size_t>(n);
  porHoras(Ia.data(), I2a, I2a, horas, menos(mI2a));
  if (!unaIrradiancia) porHoras(Ib.data(), I2b, I2b, horas, menos(mI2b));
  porHoras(Ta.data(), Tair2, Tair2, horas, menos(mTair2));
  if (!unaTemperatura) porHoras(Tr.data(), Trad2, Trad2, horas, menos(mTrad2));
  const float* ib = unaIrradiancia ? Ia.data() : Ib.data();
  const float* tr = unaTemperatura ? Ta.data() : Tr.data();
  // The ground face has no film: the hours invert the self series of that
  // face, which the soil layer's slow poles leave nearly balanced, so they run
  // on the series in double precision (in single precision its slowest zero
  // can fall beyond the unit circle and the response grow over the year).
  resolver(n, nullptr, absortancia2, absortancia2, cero.data(), cero.data(), hc2, hr2, Ia.data(), ib, Ta.data(),
           tr, Ia.data(), ib, Ta.data(), tr, arranque, nullptr, q2.data(), nullptr, nullptr, true);
  const float A = areas.empty() ? 0.0f : areas[0];
  const float estacionario = A > 0.0f ? (mTair1 - mTair2) * coeficienteTerreno / A : 0.0f;
  if (static_cast<int>(gananciaA.size()) < n) gananciaA.resize(n, 0.0f);
  for (int h = 0; h < n; ++h) gananciaA[h] = estacionario + q2[h];
}

bool Underground::claveArranque(int z, int n, std::string& clave) {
  if (typeid(*this) != typeid(Underground)) return false;
  if (!claveArranqueComun(ClaseArranque::terreno, z, n, clave) || !claveSeries(clave, true)) return false;
  anadirValor(clave, coeficienteTerreno);
  return true;
}

bool Underground::claveRespuestas(int z, int n, std::string& clave) const {
  if (typeid(*this) != typeid(Underground)) return false;
  return claveRespuestasComun(ClaseArranque::terreno, z, n, clave) && claveRespuestasMuro(clave, true);
}

void Underground::calcularBloque(int, int n, float* q1, float* q2, float* T1, float* T2,
                                 const float*, const float*, const float* hc2, const float* hr2) {
  if (n <= 0) return;
  std::vector<float> Z(n, 0.0f), pulso(n, 0.0f);
  if (n > 1) pulso[1] = 1.0f / absortancia2;
  // The ground face has no film here either: like the swing response, the
  // pulse response inverts that face's self series and runs in double
  // precision (in single precision its slowest zero can lie beyond the unit
  // circle, and the response then grows within the block).
  resolver(n, nullptr, absortancia2, absortancia2, Z.data(), Z.data(), hc2, hr2, pulso.data(), Z.data(),
           Z.data(), Z.data(), pulso.data(), Z.data(), Z.data(), Z.data(), false, q1, q2, T1, T2,
           true);
  // The bridges see the zone face's pulse on both sides, with the ground face's film 0.
  const float a1 = absortancia1;
  absortancia1 = absortancia2;
  gananciaPuentesRepartida(n, codigos.size() > 1 ? codigos[1] : -1, pulso.data(), Z.data(),
                           Z.data(), Z.data(), Z.data(), Z.data(), Z.data(), pulso.data(),
                           Z.data(), Z.data(), Z.data(), Z.data(), hc2, hr2, q1, q2);
  absortancia1 = a1;
}

} // namespace motor
