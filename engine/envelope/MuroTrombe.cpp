#include "engine/envelope/MuroTrombe.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ContextoEjecucion.h"
#include "engine/envelope/FuncTran.h"
#include "engine/envelope/VidrioSimple.h"
#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/ValoresPorDefecto.h"

namespace motor {

namespace {

constexpr float kCp = 1017.0f;  // air, J/(kg K)

float real(const LeerBDL& l, const std::string& clave, float porDefecto) {
  float v = porDefecto;
  if (l.leerReal(clave, v) != 0) v = porDefecto;
  return v;
}

float en(const std::vector<float>& v, int h) {
  return h >= 0 && static_cast<std::size_t>(h) < v.size() ? v[static_cast<std::size_t>(h)] : 0.0f;
}

} // namespace

MuroTrombe::MuroTrombe(const ContextoEjecucion& contexto, int, const std::string& nombreMuro, int numConexiones,
                       const float* areasC, const int* codigosC, const std::vector<std::string>&, float inclinacion)
    : MuroCapas(contexto) {
  clase = "trombe_wall";
  tipo = "none";
  nombre = nombreMuro;
  esMuroTrombe = true;
  crearConexiones(numConexiones);
  for (int i = 0; i < numConexiones; ++i) {
    codigos[i] = codigosC[i];
    areas[i] = areasC[i];
  }
  crearSeries();

  const LeerBDL registro(entrada(), "TROMBE-WALL", nombre);
  if (!registro.dameTexto()) parar(3, "No se encuentra el muro: " + nombre);
  // The direct method's zone solves its surfaces by its own balance, which
  // has no model of the glazing and the ventilated gap.
  if (metodoDirecto())
    parar(3, "El muro Trombe " + nombre +
                 " no puede calcularse con el método de cálculo DIRECTO (no tiene modelo en ese método)");
  elegirMetodo();

  // Minimum requirements, as the other walls: checked unless the record says NO.
  std::string requisitos;
  comprobarRequisitosMinimos =
      registro.leerCadena("COMPROBAR-REQUISITOS-MINIMOS", requisitos) != 0 || requisitos == "YES";

  caudalAire = real(registro, "AIR-FLOW-RATE", 0.0f) * 1.2f / 3600.0f;
  std::string disposicion;
  tipoTrombe = 0;
  if (registro.leerCadena("TYPE-TROMBE", disposicion) == 0) {
    if (disposicion == "IN-OUT") tipoTrombe = 1;
    else if (disposicion == "OUT-IN") tipoTrombe = 2;
    else if (disposicion == "OUT-OUT") tipoTrombe = 3;
  }

  // The glazing.
  std::string tipoVidrio;
  if (registro.leerCadena("GLASS-TYPE", tipoVidrio) != 0) parar(3, "Muro Trombe mal definido, falta clave GLASS-TYPE");
  {
    const LeerBDL g(entrada(), "GLASS-TYPE", tipoVidrio);
    if (!g.dameTexto()) parar(3, "No se encuentra: " + tipoVidrio + " (GLASS-TYPE)");
    float cs = 0.0f, u = 0.0f;
    // With its "=": the TYPE value SHADING-COEF is not the key.
    if (!(g.leerReal("SHADING-COEF =", cs) == 0 ||
          g.leerReal("SHADING-COEF=", cs) == 0))
      parar(3, "GLASS-TYPE mal definido falta SHADING-COEF");
    float csVerano = cs;
    g.leerReal("SHADING-COEF-SUMMER", csVerano);
    if (g.leerReal("GLASS-CONDUCTANCE", u) != 0) parar(3, "GLASS-TYPE mal definido falta GLASS-CONDUCTANCE");
    const ValoresPorDefecto* d = contexto_->defectos;
    vidrio = std::make_unique<VidrioSimple>(*contexto_, cs, csVerano, u, inclinacion, d ? d->hcext : 0.0f,
                                            d ? d->hrext : 0.0f);
  }

  if (registro.leerCadena("PROFILE-REPORT ", informePerfil) != 0) informePerfil = "NONE";

  // The construction.
  std::string nombreConstruccion;
  if (registro.leerCadena("CONSTRUCTION", nombreConstruccion) != 0)
    parar(3, "MURO TROMBE mal definido falta CONSTRUCTION");
  const LeerBDL construccion(entrada(), "CONSTRUCTION", nombreConstruccion);
  if (!construccion.dameTexto()) parar(3, "No se encuentra: " + nombreConstruccion + " (CONSTRUCTION)");
  const std::string malDefinido = "CONSTRUCTION mal definido: " + nombreConstruccion;
  std::string tipoConstruccion;
  if (construccion.leerCadena(" TYPE ", tipoConstruccion) != 0) parar(3, malDefinido);
  registro.leerReal(" ABSORPTANCE ", absortancia1);
  emisividad1 = emisividad2 = 0.9f;
  leerRecubrimiento(construccion);

  const float paso = contexto_->global2 ? contexto_->global2->pasoTiempo : 3600.0f;
  masaSuperficial = 0.0f;
  if (tipoConstruccion == "LAYERS") {
    LecturaCapas op;
    op.sinMasaEsResistencia = true;
    op.espesorSobreTodas = true;
    op.mensajeSinMateriales = malDefinido;
    leerCapas(construccion, op);
    for (int i = 0; i < numCapas; ++i) masaSuperficial += densidad[i] * espesor[i];
    pasoTiempo = paso;
    if (metodo == "FINITE-DIFFERENCES") conductanciaResistivas(false);
    Derivacion der;
    der.elegirCruzada = false;
    der.depurarPolos = false;
    der.elevarEspesor = true;
    derivarSeries(der);
  } else {
    float U = 0.0f;
    if (construccion.leerReal("U-VALUE =", U) != 0) parar(3, malDefinido);
    seriesDeTransmitancia(U);
    pasoTiempo = paso;
  }
  prepararContaminantes();
  if (metodo == "FINITE-DIFFERENCES" && numCapas > 0) prepararPerfiles();

  // Attachments of the direct method's systems.
  if (registro.leerCadena("PDEC", nombreTorre) == 0) {
    tieneTorre = true;
    if (!LeerBDL(entrada(), "PDEC", nombreTorre).dameTexto()) parar(3, "No se encuentra: " + nombreTorre + " (PDEC)");
  }
  if (registro.leerCadena("AIR-RADIATOR", nombreRadiador) == 0) {
    tieneRadiador = true;
    if (!LeerBDL(entrada(), "AIR-RADIATOR", nombreRadiador).dameTexto())
      parar(3, "No se encuentra: " + nombreRadiador + " (AIR-RADIATOR)");
  }

  // Vapour values as equivalent air-layer thicknesses (the vapour
  // permeability of still air at 20 C over that of the layer).
  const float c = (17.965367965367964f / 293.0f) * std::pow(293.0f / 273.0f, 1.81f);
  for (int i = 0; i < numCapas; ++i)
    if (espesor[i] > 0.0f) resistenciaVapor[i] = espesor[i] * resistenciaVapor[i] / c;

  const int n = std::max(numTerminos, 1);
  historiaT1.assign(n, 20.0f);
  historiaT2.assign(n, 20.0f);
  historiaQ1.assign(n, 0.0f);
  historiaQ2.assign(n, 0.0f);
  const int N = horasRun();
  filtradoA_.assign(N, 0.0f);
  filtradoB_.assign(N, 0.0f);
}

MuroTrombe::~MuroTrombe() { liberarConexiones(); }

MuroTrombe::SolPared MuroTrombe::solSobrePared(float Id, float If, float td, float tf, float rg, float rw) {
  const float t = Id * td + If * tf;
  const float d = 1.0f - rg * rw;
  SolPared s;
  s.S = d > 0.0f ? t / d : t;
  s.R = s.S * rw;
  return s;
}

float MuroTrombe::factorCanal(float hc, float area, float caudal) {
  if (!(caudal > 0.0f)) return 0.0f;
  return std::exp(-2.0f * hc * area / (caudal * kCp));
}

void MuroTrombe::cargarExcitacion(int codigo) {
  if (!excitacionCargada || !dameEntorno()) return;
  excitacionCargada = false;
  EntornoElementos& e = *dameEntorno();
  const EntornoElementos::SeriesSuperficie s = e.calcularSuperficie(codigo);
  const int N = horasRun();
  const float* series[7] = {s.directa, s.difusa, s.tercera, s.temperaturaAire, s.temperaturaRadiante,
                            e.coeficienteConvectivoExterior(), e.coeficienteRadiativoExterior()};
  for (int k = 0; k < 7; ++k)
    excitacion_[k] = series[k] ? std::vector<float>(series[k], series[k] + N) : std::vector<float>(N, 0.0f);
}

MuroTrombe::Hora MuroTrombe::horaExterior(int h) {
  if (excitacionCargada && !codigos.empty()) cargarExcitacion(codigos[0]);
  const ValoresPorDefecto* d = contexto_->defectos;
  Hora x;
  x.Id = en(excitacion_[0], h);
  x.If = en(excitacion_[1], h);
  x.angulo = en(excitacion_[2], h);
  x.To = en(excitacion_[3], h);
  x.Tro = en(excitacion_[4], h);
  x.hce = excitacion_[5].empty() ? (d ? d->hcext : 0.0f) : en(excitacion_[5], h);
  x.hre = excitacion_[6].empty() ? (d ? d->hrext : 0.0f) : en(excitacion_[6], h);
  return x;
}

void MuroTrombe::empujarHistorias() {
  for (auto* v : {&historiaT1, &historiaT2, &historiaQ1, &historiaQ2}) {
    if (v->empty()) v->assign(std::max(numTerminos, 1), 0.0f);
    std::rotate(v->rbegin(), v->rbegin() + 1, v->rend());
  }
  historiaT1[0] = estadoHora[0];
  historiaT2[0] = estadoHora[1];
  historiaQ1[0] = estadoHora[2];
  historiaQ2[0] = estadoHora[3];
}

MuroTrombe::Resultado MuroTrombe::resolverHora(const Hora& x, float Tin, float Tz, float caudal, float hc,
                                               float hr, float I2) {
  float sA = 0.0f, sB = 0.0f;
  sumasHistoria(false, &sA, &sB);
  const float X0 = serieX.empty() ? 0.0f : serieX[0];
  const float Y0 = serieY.empty() ? 0.0f : serieY[0];
  const float Z0 = serieZ.empty() ? 0.0f : serieZ[0];
  const float A = areas.empty() ? 0.0f : areas[0];

  // The sun behind the glazing.
  vidrio->ponerAnguloIncidencia(x.angulo);
  const float td = vidrio->dameTransmitanciaDirecta();
  const float tf = vidrio->dameTransmitanciaDifusa();
  const float rg = std::max(1.0f - vidrio->alfaZona - tf, 0.0f);
  const float rw = 1.0f - absortancia1;
  const SolPared sol = solSobrePared(x.Id, x.If, td, tf, rg, rw);

  const float phi = factorCanal(hc, A, caudal);
  Resultado r;
  float Tg = estadoHora[0], Ta = estadoHora[0], anterior = 0.0f;
  const float a11 = X0 - hc - hr, a22 = Z0 - hc - hr, D = a11 * a22 - Y0 * Y0;
  for (int pasada = 0; pasada < 10; ++pasada) {
    const float b1 = -sA - hc * Ta - hr * Tg - absortancia1 * sol.S;
    const float b2 = -sB - (hc + hr) * Tz - absortancia2 * I2;
    r.T1 = D != 0.0f ? (b1 * a22 - Y0 * b2) / D : Ta;
    r.T2 = D != 0.0f ? (a11 * b2 - Y0 * b1) / D : Tz;
    vidrio->ponerCoeficientesPelicula(x.hce, x.hre, hc, hr);
    float exterior = 0.0f;
    vidrio->calcularTemperaturasSuperficiales(x.angulo, x.Id, x.If, x.To, x.Tro, sol.R, Ta, r.T1, &exterior, &Tg);
    r.Tout = phi * Tin + (1.0f - phi) * (Tg + r.T1) / 2.0f;
    Ta = phi == 0.0f ? r.Tout : (r.Tout + Tin) / 2.0f;
    const bool convergida = std::fabs(r.T1 - anterior) < 0.01f;
    anterior = r.T1;
    if (convergida) break;
  }
  r.Tg = Tg;
  r.Q1 = X0 * r.T1 + Y0 * r.T2 + sA;
  r.Q2 = Y0 * r.T1 + Z0 * r.T2 + sB;
  return r;
}

void MuroTrombe::calcularHoraTrombe(int h, float* salida, float Tz) {
  if (!vidrio || h < 0) return;
  // Each new hour pushes the last one into the histories, the warm-up's
  // return to hour 0 included; the zone's further iterations of the same
  // hour solve it again on the same histories.
  if (h != ultimaHora) {
    empujarHistorias();
    ultimaHora = h;
  }
  const ValoresPorDefecto* d = contexto_->defectos;
  const float hc = d ? d->hcint : 2.5f, hr = d ? d->hrint : 5.13f;
  const Hora x = horaExterior(h);
  const float m = caudalAire * en(fraccionVentilacion, h);
  const float Tin = tipoTrombe <= 1 ? Tz : x.To;
  const Resultado r = resolverHora(x, Tin, Tz, m, hc, hr, 0.0f);
  if (salida) *salida = r.Tout;
  estadoHora = {r.T1, r.T2, r.Q1, r.Q2};
  temperaturaVidrio = r.Tg;
  if (static_cast<std::size_t>(h) < gananciaA.size()) gananciaA[static_cast<std::size_t>(h)] = r.Q2;
  const int zona = codigos.size() > 1 ? codigos[1] : -1;
  gananciaPuentesHora(h, zona, x.Id, x.If, x.angulo, x.To, x.Tro, x.hce, x.hre, 0.0f, 0.0f, 0.0f, Tz, Tz, hc, hr);
}

void MuroTrombe::dameFlujoHora(int h, float* q, float Ts, float Tz) {
  float v = en(cargaA, h) + en(cargaB, h);
  const float A = areas.empty() ? 0.0f : areas[0];
  if ((tipoTrombe == 0 || tipoTrombe == 2) && A > 0.0f)
    v += (Ts - Tz) * caudalAire * en(fraccionVentilacion, h) * kCp / A;
  *q = v;
}

void MuroTrombe::calcularRespuesta(int h, int nDen, const float* den, int nNum, const float* num, float f,
                                   const PonderacionZona&, bool arranque, int) {
  const int N = static_cast<int>(gananciaA.size());
  if (h < 0 || h >= N) return;
  // The filter runs on its own outputs; only the hour's load is blended
  // with the gain, so that earlier loads keep their blending.
  const auto filtrar = [&](const std::vector<float>& ganancia, std::vector<float>& filtrado,
                           std::vector<float>& carga) {
    if (static_cast<int>(filtrado.size()) < N) filtrado.resize(N, 0.0f);
    if (static_cast<int>(carga.size()) < N) carga.resize(N, 0.0f);
    if (h < 25 || h < nNum) FuncTran::aplicar(nNum, num, nDen, den, h + 1, ganancia.data(), filtrado.data(), arranque);
    else FuncTran::aplicarHora(nNum, num, nDen, den, h, N, ganancia.data(), filtrado.data());
    carga[h] = (1.0f - f) * filtrado[h] + f * ganancia[h];
  };
  filtrar(gananciaA, filtradoA_, cargaA);
  if (static_cast<int>(gananciaB.size()) >= N) filtrar(gananciaB, filtradoB_, cargaB);
}

void MuroTrombe::iniciarHistoria(float T0, float q0) {
  std::fill(historiaT1.begin(), historiaT1.end(), T0);
  std::fill(historiaT2.begin(), historiaT2.end(), T0);
  std::fill(historiaQ1.begin(), historiaQ1.end(), q0);
  std::fill(historiaQ2.begin(), historiaQ2.end(), q0);
}

void MuroTrombe::avanzarHistoria(float T1, float T2) { desplazarHistorias(T1, T2); }

void MuroTrombe::calcularBloque(int z, int n, float* q1, float* q2, float* T1, float* T2, const float* hc1,
                                const float* hr1, const float* hc2, const float* hr2) {
  if (n <= 0 || !vidrio || codigos.size() < 2) return;
  const std::array<float, 4> guardado = estadoHora;
  const float vidrioGuardado = temperaturaVidrio;
  iniciarHistoria(0.0f, 0.0f);
  estadoHora = {0.0f, 0.0f, 0.0f, 0.0f};
  for (int h = 0; h < n; ++h) {
    if (h > 0) empujarHistorias();
    Hora x;
    x.hce = hc1 ? hc1[h] : 0.0f;
    x.hre = hr1 ? hr1[h] : 0.0f;
    const float I2 = h == 1 && absortancia2 > 0.0f ? 1.0f / absortancia2 : 0.0f;
    const Resultado r = resolverHora(x, 0.0f, 0.0f, 0.0f, hc2[h], hr2[h], I2);
    estadoHora = {r.T1, r.T2, r.Q1, r.Q2};
    q1[h] = r.Q1;
    q2[h] = r.Q2;
    T1[h] = r.T1;
    T2[h] = r.T2;
  }
  iniciarHistoria(20.0f, 0.0f);
  estadoHora = guardado;
  temperaturaVidrio = vidrioGuardado;
  std::vector<float> Z(n, 0.0f), A2(n, 0.0f);
  if (n > 1 && absortancia2 > 0.0f) A2[1] = 1.0f / absortancia2;
  gananciaPuentesRepartida(n, z, A2.data(), Z.data(), Z.data(), Z.data(), Z.data(), hc1, hr1, Z.data(), Z.data(),
                           Z.data(), Z.data(), Z.data(), hc2, hr2, q1, q2);
}

} // namespace motor
