#include "engine/envelope/MuroCapas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>

#include "core/ClavesMotor.h"
#include "engine/base/Clave.h"
#include "engine/base/Memoria.h"
#include "engine/base/Numerico.h"
#include "engine/input/CondicionesPolutantes.h"
#include "engine/climate/CorrienteAire.h"
#include "engine/input/Directorios.h"
#include "engine/solar/Excitacion.h"
#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/envelope/FuncTran.h"
#include "engine/envelope/SeriesDerivadas.h"
#include "engine/envelope/SolucionesGuardadas.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

namespace {




} // namespace

MuroCapas::MuroCapas(const ContextoEjecucion& contexto) : Elemento1D(contexto) {}
MuroCapas::~MuroCapas() = default;

bool MuroCapas::metodoDirecto() const {
  return contexto_->excitacion && contexto_->excitacion->dameModoSombra() == 1;
}

std::string MuroCapas::nombreFicheroCampos(int n) {
  return plataforma::formatoC("mthsM%3.3d", n) + ".txt";
}

// --- Construction helpers ---------------------------------------------------------

void MuroCapas::elegirMetodo() {
  const bool directo = metodoDirecto();
  metodo = directo ? "FINITE-DIFFERENCES" : "TRANSFER-FUNCTION";
  tipoCalculo = (contexto_->contaminantes && directo) ? "POLLUTANT" : "THERMAL";
}

void MuroCapas::crearSeries() {
  const int N = horasRun();
  // The gain and the load are made by the pass that fills them (a load no
  // pass filled reads as zeros), but a Trombe wall's, which its hours fill
  // one by one.
  if (esMuroTrombe) {
    gananciaA.assign(N, 0.0f);
    cargaA.assign(N, 0.0f);
  } else {
    soltarSerie(gananciaA);
    soltarSerie(cargaA);
  }
  crearHistoriaNodos();
  serieX.assign(1, 0.0f);
  serieY.assign(1, 0.0f);
  serieZ.assign(1, 0.0f);
  seriePhi.assign(1, 0.0f);
}

void MuroCapas::leerRecubrimiento(const LeerBDL& construccion) {
  if (tipoCalculo != "POLLUTANT") return;
  std::string nombreRecubrimiento;
  if (construccion.leerCadena("SURFACE-COATING =", nombreRecubrimiento) != 0) return;
  recubrimiento = nombreRecubrimiento;
  const LeerBDL objeto(entrada(), "SURFACE-COATING", recubrimiento);
  if (!objeto.dameTexto()) parar(3, "No se encuentra: " + recubrimiento + " (SURFACE-COATING)");
  objeto.leerListaCadenas("EMMI-POLLUTANT ", nombresEmitidos);
  numEmitidos = static_cast<int>(nombresEmitidos.size());
  std::vector<float> tasas;
  if (objeto.leerListaReales("EMMI-RATE ", tasas) < 0) tasas.clear();
  tasasEmision.clear();
  for (float t : tasas) tasasEmision.push_back(t * 2.7777777e-13f);
}

void MuroCapas::leerCapas(const LeerBDL& construccion, const LecturaCapas& op, int primera) {
  std::string nombreCapas;
  construccion.leerCadena("LAYERS =", nombreCapas);
  const LeerBDL capas(entrada(), "LAYERS", nombreCapas);
  if (!capas.dameTexto()) parar(3, "No se encuentra: " + nombreCapas + " (LAYERS)");
  std::vector<std::string> materiales;
  if (capas.leerListaCadenas("MATERIAL", materiales) <= 0) parar(3, op.mensajeSinMateriales);
  const int n = static_cast<int>(materiales.size());
  numCapas = primera + n;
  for (auto* v : {&espesor, &conductividad, &densidad, &calorEspecifico, &resistencia,
                  &resistenciaVapor, &espesorLista, &porosidad, &tortuosidad})
    v->assign(numCapas, 0.0f);
  nombresMateriales.assign(numCapas, std::string());

  const bool contaminante = tipoCalculo == "POLLUTANT";
  if (contaminante && contexto_->contaminantes) {
    numContaminantes = contexto_->contaminantes->numeroContaminantes;
    nombresContaminantes = contexto_->contaminantes->nombresContaminantes;
    difusividadAire = contexto_->contaminantes->difusividadAire;
    difusividadAire.resize(numContaminantes, 0.0f);
  }

  const float factorDefecto = contexto_->defectos ? contexto_->defectos->vapourDiffusivityFactor : 1.0f;
  for (int j = 0; j < n; ++j) {
    const int i = primera + j;
    nombresMateriales[i] = materiales[j];
    const LeerBDL material(entrada(), "MATERIAL", materiales[j]);
    if (!material.dameTexto()) parar(3, "No se encuentra: " + materiales[j] + " (MATERIAL)");
    std::string tipoMaterial;
    material.leerCadena("TYPE", tipoMaterial);
    if (tipoMaterial == "PROPERTIES") {
      resistencia[i] = 0.0f;
      const bool conDensidad = material.leerReal("DENSITY", densidad[i]) == 0;
      const bool conCalor = material.leerReal("SPECIFIC-HEAT", calorEspecifico[i]) == 0;
      material.leerReal("CONDUCTIVITY", conductividad[i]);
      material.leerReal("THICKNESS", espesor[i]);
      float mu = factorDefecto;
      if (material.leerReal("VAPOUR-DIFFUSIVITY-FACTOR", mu) != 0) mu = factorDefecto;
      resistenciaVapor[i] = std::min(mu, 1e6f);
      if (op.sinMasaEsResistencia && (!conDensidad || !conCalor)) {
        resistencia[i] = conductividad[i] > 0.0f ? espesor[i] / conductividad[i] : 1e10f;
        conductividad[i] = espesor[i] = densidad[i] = calorEspecifico[i] = 0.0f;
      } else if (!conDensidad || !conCalor) {
        if (!conDensidad) densidad[i] = 0.0f;
        if (!conCalor) calorEspecifico[i] = 0.0f;
      }
      if (contaminante) {
        material.leerReal("POROSITY ", porosidad[i]);
        material.leerReal("TORTUOSITY ", tortuosidad[i]);
      }
    } else if (tipoMaterial == "RESISTANCE") {
      float rv = factorDefecto;
      if (material.leerReal("VAPOUR-RESISTANCE", rv) != 0) rv = factorDefecto;
      resistenciaVapor[i] = rv;
      material.leerReal("RESISTANCE", resistencia[i]);
    }
  }

  // THICKNESS of the LAYERS object; "&d" (read as -1) keeps the layer's own.
  std::vector<float> lista;
  const int cuantos = capas.leerListaSchedules("THICKNESS", lista);
  for (int j = 0; j < n && j < cuantos; ++j) {
    const int i = primera + j;
    espesorLista[i] = lista[j];
    if (lista[j] == -1.0f) continue;
    const bool conMasa = conductividad[i] != 0.0f || espesor[i] != 0.0f || densidad[i] != 0.0f ||
                         calorEspecifico[i] != 0.0f;
    if (op.espesorSobreTodas || conMasa) espesor[i] = lista[j];
  }
  for (int j = 0; j < n; ++j) comprobarCapa(primera + j, nombreCapas);
}

void MuroCapas::comprobarCapa(int i, const std::string& nombreCapas) const {
  // The conduction models need layers of real size and material: a layer of
  // no thickness, or of no density or heat capacity, has no finite-difference
  // model (its equations do not converge), and sizes beyond a building's
  // make the sub-divisions unbounded.  The limits are the material keys'
  // (core/ClavesMotor.h), now on the values the layer takes (a thickness of
  // its LAYERS list, a value its material lacks).
  struct Rango {
    const char* campo;
    float valor;
  };
  const bool conMasa = conductividad[i] != 0.0f || espesor[i] != 0.0f || densidad[i] != 0.0f ||
                       calorEspecifico[i] != 0.0f;
  std::vector<Rango> rangos;
  if (conMasa) {
    rangos = {{"THICKNESS", espesor[i]},
              {"CONDUCTIVITY", conductividad[i]},
              {"DENSITY", densidad[i]},
              {"SPECIFIC-HEAT", calorEspecifico[i]}};
  } else {
    rangos = {{"RESISTANCE", resistencia[i]}};
  }
  for (const Rango& r : rangos) {
    const clavesMotor::Clave* c = clavesMotor::buscar(clavesMotor::Fichero::Entrada, "MATERIAL", r.campo);
    if (!c || clavesMotor::admite(*c, r.valor)) continue;
    parar(3, "Material " + nombresMateriales[std::size_t(i)] + " de " + nombreCapas + ": " + r.campo +
                 " fuera de rango (" + plataforma::formatoC("%g", r.valor) + "; admite " + clavesMotor::admitidos(*c) +
                 ")");
  }
}

void MuroCapas::seriesDeTransmitancia(float U) {
  transmitancia = U;
  numCapas = 0;
  serieX.assign(1, -U);
  serieY.assign(1, U);
  serieZ.assign(1, -U);
  seriePhi.assign(1, 1.0f);
  for (auto* v : {&serieXDoble, &serieYDoble, &serieZDoble, &seriePhiDoble}) v->clear();
  numTerminos = 1;
  // The direct method's convention, as for the layered walls.
  if (metodoDirecto()) std::swap(serieY, serieZ);
}

float MuroCapas::transmitanciaCapas() const {
  double R = 0.0;
  for (int i = 0; i < numCapas; ++i)
    R += conductividad[i] > 0.0f ? espesor[i] / conductividad[i] : resistencia[i];
  return static_cast<float>(1.0 / R);
}

void MuroCapas::conductanciaResistivas(bool elevarEspesor) {
  for (int i = 0; i < numCapas; ++i) {
    if (!(resistencia[i] > 0.0f)) continue;
    if (elevarEspesor && espesor[i] < 0.0001f) espesor[i] = 0.01f;
    conductividad[i] += espesor[i] / resistencia[i];
    if (densidad[i] * calorEspecifico[i] == 0.0f) {
      densidad[i] = 1.0f;
      calorEspecifico[i] = 1000.0f;
    }
  }
}

std::vector<std::uint32_t> MuroCapas::claveDerivacion(const Derivacion& op) const {
  std::vector<std::uint32_t> clave;
  const auto bits = [&](float v) {
    std::uint32_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    clave.push_back(b);
  };
  clave.push_back(static_cast<std::uint32_t>(numCapas));
  for (int i = 0; i < numCapas; ++i) {
    bits(espesor[i]);
    bits(conductividad[i]);
    bits(densidad[i]);
    bits(calorEspecifico[i]);
    bits(resistencia[i]);
  }
  clave.push_back((op.elegirCruzada ? 1u : 0u) | (op.depurarPolos ? 2u : 0u) |
                  (op.elevarEspesor ? 4u : 0u) | (metodoDirecto() ? 8u : 0u));
  bits(pasoTiempo);
  const ValoresPorDefecto* d = contexto_->defectos;
  clave.push_back(d ? 1u : 0u);
  if (d) {
    clave.push_back(static_cast<std::uint32_t>(d->nfrmuros));
    bits(d->eigenratio);
    clave.push_back(static_cast<std::uint32_t>(d->minNum));
  }
  return clave;
}

void MuroCapas::derivarSeries(const Derivacion& op) {
  SeriesDerivadas* almacen = contexto_->seriesDerivadas;
  if (!almacen) {
    derivarDeCapas(op);
    return;
  }
  std::vector<std::uint32_t> clave = claveDerivacion(op);
  const std::size_t n = static_cast<std::size_t>(std::max(numCapas, 0));
  if (const SeriesDerivadas::Derivada* d = almacen->buscar(clave)) {
    transmitancia = d->transmitancia;
    std::copy_n(d->espesor.begin(), n, espesor.begin());
    std::copy_n(d->conductividad.begin(), n, conductividad.begin());
    std::copy_n(d->densidad.begin(), n, densidad.begin());
    std::copy_n(d->calorEspecifico.begin(), n, calorEspecifico.begin());
    modeloDF = d->modelo;
    numTerminos = d->numTerminos;
    serieX = d->serieX;
    serieY = d->serieY;
    serieZ = d->serieZ;
    seriePhi = d->seriePhi;
    serieXDoble = d->serieXDoble;
    serieYDoble = d->serieYDoble;
    serieZDoble = d->serieZDoble;
    seriePhiDoble = d->seriePhiDoble;
    return;
  }
  derivarDeCapas(op);
  SeriesDerivadas::Derivada d;
  d.transmitancia = transmitancia;
  d.espesor.assign(espesor.begin(), espesor.begin() + static_cast<long>(n));
  d.conductividad.assign(conductividad.begin(), conductividad.begin() + static_cast<long>(n));
  d.densidad.assign(densidad.begin(), densidad.begin() + static_cast<long>(n));
  d.calorEspecifico.assign(calorEspecifico.begin(), calorEspecifico.begin() + static_cast<long>(n));
  d.modelo = modeloDF;
  d.numTerminos = numTerminos;
  d.serieX = serieX;
  d.serieY = serieY;
  d.serieZ = serieZ;
  d.seriePhi = seriePhi;
  d.serieXDoble = serieXDoble;
  d.serieYDoble = serieYDoble;
  d.serieZDoble = serieZDoble;
  d.seriePhiDoble = seriePhiDoble;
  almacen->guardar(std::move(clave), std::move(d));
}

void MuroCapas::derivarDeCapas(const Derivacion& op) {
  transmitancia = transmitanciaCapas();
  conductanciaResistivas(op.elevarEspesor);
  auto modelo = std::make_shared<FiniteDifferences>("THERMAL", "constant", numCapas,
                                                    conductividad.data(), densidad.data(),
                                                    calorEspecifico.data(), espesor.data(), 0.0f,
                                                    pasoTiempo);
  const int N = contexto_->defectos ? std::max(contexto_->defectos->nfrmuros, 1) : 100;
  std::vector<float> pulso(N, 0.0f), cero(N, 0.0f);
  pulso[0] = 1.0f;
  std::vector<float> A(N), B(N), C(N), D(N);
  modelo->respuesta(A.data(), C.data(), pulso.data(), cero.data(), static_cast<float>(N));
  modelo->respuesta(D.data(), B.data(), cero.data(), pulso.data(), static_cast<float>(N));
  modeloDF = std::move(modelo);
  if (op.elegirCruzada) {
    const auto suma = [](const std::vector<float>& v) {
      return std::accumulate(v.begin(), v.end(), 0.0);
    };
    const double r1 = std::fabs((suma(A) + suma(C)) / suma(A));
    const double r2 = std::fabs((suma(B) + suma(D)) / suma(B));
    if (r2 < r1) C = D;
  } else {
    C = D;
  }

  // Poles from the slow end of the spectrum.
  std::vector<float> lambda(std::max(modeloDF->dameNumNodos(), 1));
  int nl = 0;
  modeloDF->dameValoresPropios(lambda.data(), &nl);
  std::vector<float> polos;
  if (nl > 0) {
    const float relacion = contexto_->defectos ? contexto_->defectos->eigenratio : 50.0f;
    const float ultimo = std::fabs(lambda[nl - 1]);
    for (int i = nl - 1; i >= 0 && std::fabs(lambda[i]) <= relacion * ultimo; --i)
      polos.push_back(std::exp(lambda[i] * pasoTiempo));
  }
  if (op.depurarPolos) {
    for (std::size_t i = 1; i < polos.size();) {
      if (polos[i] < 0.001f || polos[i - 1] - polos[i] < 0.001f)
        polos.erase(polos.begin() + static_cast<long>(i));
      else
        ++i;
    }
  }
  const int np = static_cast<int>(polos.size());
  const int minNum = contexto_->defectos ? contexto_->defectos->minNum : 4;
  const float U = transmitancia;
  std::vector<double> numerador(N + np + 2), denominador(np + 2);
  int nNum = 0, nDen = 0;
  FuncTran ajuste(1, np + 1, N);
  ajuste.ajustarConPolos(minNum, N, A.data(), np, polos.data(), U, true);
  ajuste.dameNumerador(&nNum, numerador.data());
  serieXDoble.assign(numerador.begin(), numerador.begin() + nNum);
  ajuste.dameDenominador(&nDen, denominador.data());
  seriePhiDoble.assign(denominador.begin(), denominador.begin() + nDen);
  ajuste.ajustarConPolos(minNum, N, B.data(), np, polos.data(), U, true);
  ajuste.dameNumerador(&nNum, numerador.data());
  serieZDoble.assign(numerador.begin(), numerador.begin() + nNum);
  ajuste.ajustarConPolos(minNum, N, C.data(), np, polos.data(), U, false);
  ajuste.dameNumerador(&nNum, numerador.data());
  serieYDoble.assign(numerador.begin(), numerador.begin() + nNum);
  numTerminos = static_cast<int>(std::max(
      {serieXDoble.size(), serieYDoble.size(), serieZDoble.size(), seriePhiDoble.size()}));
  for (auto* v : {&serieXDoble, &serieYDoble, &serieZDoble, &seriePhiDoble})
    v->resize(numTerminos, 0.0);
  if (metodoDirecto()) std::swap(serieYDoble, serieZDoble);
  const auto simple = [](const std::vector<double>& v) { return std::vector<float>(v.begin(), v.end()); };
  serieX = simple(serieXDoble);
  serieY = simple(serieYDoble);
  serieZ = simple(serieZDoble);
  seriePhi = simple(seriePhiDoble);
}

void MuroCapas::prepararContaminantes(bool comoSiguiente) {
  if (tipoCalculo != "POLLUTANT") return;
  comoSiguiente = comoSiguiente && numCapas > 1;
  if (comoSiguiente) {
    porosidad[0] = porosidad[1];
    tortuosidad[0] = tortuosidad[1];
  }
  densidadAireContaminante = 1.2f;
  coefParticion.assign(numContaminantes, std::vector<float>(numCapas, 0.0f));
  difusividadEfectiva.assign(numContaminantes, std::vector<float>(numCapas, 0.0f));
  capacidadContaminante.assign(numContaminantes, std::vector<float>(numCapas, 0.0f));
  modelosContaminante.clear();
  for (int p = 0; p < numContaminantes; ++p) {
    const LeerBDL objeto(entrada(), "PARTITION-COEFFICIENT", nombresContaminantes[p]);
    if (!objeto.dameTexto()) parar(3, "No se encuentra: " + nombresContaminantes[p] + " (PARTITION-COEFFICIENT)");
    float anterior = 0.0f;
    for (int i = 0; i < numCapas; ++i) {
      float K = anterior;
      if (nombresMateriales[i].empty() || objeto.leerReal(nombresMateriales[i], K) != 0)
        K = anterior;
      coefParticion[p][i] = anterior = K;
    }
    if (comoSiguiente) coefParticion[p][0] = coefParticion[p][1];
    std::vector<float> unos(numCapas, 1.0f);
    for (int i = 0; i < numCapas; ++i) {
      const float aire = 1.2f * porosidad[i];
      difusividadEfectiva[p][i] =
          tortuosidad[i] != 0.0f ? difusividadAire[p] * porosidad[i] / tortuosidad[i] * 1.2f : 0.0f;
      capacidadContaminante[p][i] = aire + (densidad[i] - aire) * coefParticion[p][i];
    }
    // A layer that neither passes nor holds the pollutant (no POROSITY or
    // TORTUOSITY, as a layer given by its resistance) has no diffusion
    // model: the wall then takes none of it, its surfaces follow the air.
    bool difunde = numCapas > 0;
    for (int i = 0; i < numCapas; ++i)
      difunde = difunde && difusividadEfectiva[p][i] > 0.0f && capacidadContaminante[p][i] > 0.0f;
    if (metodo != "TRANSFER-FUNCTION" && numCapas > 0)
      modelosContaminante.push_back(difunde ? std::make_unique<FiniteDifferences>(
                                                  "THERMAL", "constant", numCapas, difusividadEfectiva[p].data(),
                                                  capacidadContaminante[p].data(), unos.data(), espesor.data(),
                                                  0.0f, pasoTiempo)
                                            : nullptr);
  }
}

void MuroCapas::prepararPerfiles() {
  numPerfiles = 0;
  intervaloPerfil = -1.0f;
  if (informePerfil == "NONE" || !modeloDF || !contexto_->global2) return;
  const float paso = contexto_->global2->pasoTiempo;
  const double simulado = static_cast<double>(contexto_->global2->numeroHoras) * paso *
                          static_cast<int>(3600.0f / paso);
  double periodo = 0.0;
  if (informePerfil == "STEPLY") periodo = pasoTiempo;
  else if (informePerfil == "HOURLY") periodo = 3600.0;
  else if (informePerfil == "SIX-HOURLY") periodo = 21600.0;
  else if (informePerfil == "TWELVE-HOURLY") periodo = 43200.0;
  else if (informePerfil == "DAILY") periodo = 86400.0;
  else if (informePerfil == "MONTHLY") periodo = 2592000.0;
  numPerfiles = periodo > 0.0 ? static_cast<int>(simulado / periodo) : 0;
  intervaloPerfil = numPerfiles > 0 ? static_cast<float>(simulado / numPerfiles) : -1.0f;
  numNodos = modeloDF->dameNumNodos();
  posicionesNodos.assign(numNodos, 0.0f);
  modeloDF->damePosiciones(posicionesNodos.data());
  perfilesTemperatura.assign(numPerfiles, std::vector<float>(numNodos, 0.0f));
  numNodosContaminante.clear();
  posicionesNodosContaminante.clear();
  perfilesContaminante.clear();
  for (const auto& m : modelosContaminante) {
    const int nodos = m ? m->dameNumNodos() : 0;
    numNodosContaminante.push_back(nodos);
    std::vector<float> pos(nodos, 0.0f);
    if (m) m->damePosiciones(pos.data());
    posicionesNodosContaminante.push_back(pos);
    perfilesContaminante.emplace_back(numPerfiles, std::vector<float>(nodos, 0.0f));
  }
}

void MuroCapas::espesorAireEquivalente(float tope) {
  for (int i = 0; i < numCapas; ++i) {
    if (!(espesor[i] > 0.0f)) continue;
    resistenciaVapor[i] *= espesor[i];
    if (tope > 0.0f && resistenciaVapor[i] > tope) resistenciaVapor[i] = tope;
  }
}

// --- Properties ---------------------------------------------------------------------

void MuroCapas::dameConductanciaArea(float* out) {
  *out = transmitancia * (areas.empty() ? 0.0f : areas[0]);
}

void MuroCapas::dameTransmitanciaArea(float* out, float ha, float hb) {
  const float A = areas.empty() ? 0.0f : areas[0];
  *out = A / (1.0f / transmitancia + 1.0f / hb + 1.0f / ha);
}

void MuroCapas::dameTransmitanciaAreaTabla(float* out, float ha, float hb) {
  MuroCapas::dameTransmitanciaArea(out, ha, hb);
}

// --- Loads ---------------------------------------------------------------------------

void MuroCapas::calcularRespuesta(int n, int nDen, const float* den, int nNum, const float* num,
                                  float f, const PonderacionZona& p, bool arranque, int) {
  // A gain no pass has filled reads as zeros over the run's hours (a
  // start-up's, over its own).
  const int horas = std::min(n, arranque ? horasArranque() : horasRun());
  const auto preparar = [&](std::vector<float>& ganancia, std::vector<float>& carga) {
    crecerConCeros(ganancia, horas);
    const int m = std::min<int>(n, static_cast<int>(ganancia.size()));
    if (m > 0 && static_cast<int>(carga.size()) < m) carga.resize(m, 0.0f);
    return m;
  };
  const int mA = preparar(gananciaA, cargaA), mB = preparar(gananciaB, cargaB);
  // Both through the zone's filter together when they are as long.
  if (mA > 0 && mA == mB) {
    const FuncTran::SerieFiltrada s[] = {{nNum, num, gananciaA.data(), cargaA.data()},
                                         {nNum, num, gananciaB.data(), cargaB.data()}};
    FuncTran::aplicarVarias(2, s, nDen, den, mA, arranque, p.guardable ? contexto_->solucionesGuardadas : nullptr);
  } else {
    if (mA > 0) FuncTran::aplicar(nNum, num, nDen, den, mA, gananciaA.data(), cargaA.data(), arranque);
    if (mB > 0) FuncTran::aplicar(nNum, num, nDen, den, mB, gananciaB.data(), cargaB.data(), arranque);
  }
  const auto mezcla = [f](auto carga, auto ganancia) { return (1.0f - f) * carga + f * ganancia; };
  porHoras(cargaA.data(), cargaA.data(), gananciaA.data(), static_cast<std::size_t>(std::max(mA, 0)), mezcla);
  porHoras(cargaB.data(), cargaB.data(), gananciaB.data(), static_cast<std::size_t>(std::max(mB, 0)), mezcla);
}

void MuroCapas::dameFlujo(int, float* q, int n) {
  // The hours both series hold, then those beyond either.
  const int ambas = std::min({n, static_cast<int>(cargaA.size()), static_cast<int>(cargaB.size())});
  porHoras(q, cargaA.data(), cargaB.data(), static_cast<std::size_t>(std::max(ambas, 0)),
           [](auto a, auto b) { return a + b; });
  for (int i = std::max(ambas, 0); i < n; ++i) {
    const float a = i < static_cast<int>(cargaA.size()) ? cargaA[i] : 0.0f;
    const float b = i < static_cast<int>(cargaB.size()) ? cargaB[i] : 0.0f;
    q[i] = a + b;
  }
}

// --- Conduction histories -------------------------------------------------------------

void MuroCapas::iniciarHistoria(float T0, float q0) {
  const int n = std::max(numTerminos, 1);
  historiaT1.assign(n, T0);
  historiaT2.assign(n, T0);
  historiaQ1.assign(n, q0);
  historiaQ2.assign(n, q0);
  pasoActual = 0;
  if (modeloDF && numPerfiles > 0) {
    modeloPerfil = std::make_unique<FiniteDifferences>(
        "THERMAL", "constant", numCapas, conductividad.data(), densidad.data(),
        calorEspecifico.data(), espesor.data(), T0, pasoTiempo);
    // Row 0 is the starting state.
    modeloPerfil->dameTemperaturas(perfilesTemperatura[0].data());
  }
}

void MuroCapas::liberarHistoria() {
  historiaT1.clear();
  historiaT2.clear();
  historiaQ1.clear();
  historiaQ2.clear();
}

void MuroCapas::sumasHistoria(bool directo, float* s1, float* s2) const {
  double a = 0.0, b = 0.0;
  const int n = std::min<int>(numTerminos, static_cast<int>(historiaT1.size()));
  // Direct convention: serieZ is the cross series and serieY the face-2 self series.
  const std::vector<float>& cruzada = directo ? serieZ : serieY;
  const std::vector<float>& propia2 = directo ? serieY : serieZ;
  for (int j = 1; j < n; ++j) {
    a += -serieX[j] * historiaT1[j - 1] + cruzada[j] * historiaT2[j - 1] -
         seriePhi[j] * historiaQ1[j - 1];
    b += cruzada[j] * historiaT1[j - 1] - propia2[j] * historiaT2[j - 1] -
         seriePhi[j] * historiaQ2[j - 1];
  }
  *s1 = static_cast<float>(a);
  *s2 = static_cast<float>(b);
}

void MuroCapas::dameCoeficientesCaraInversa(float* c1, float* c2, float* c3, float* s1,
                                            float* s2) {
  *c1 = serieX.empty() ? 0.0f : serieX[0];
  *c2 = serieY.empty() ? 0.0f : serieY[0];
  *c3 = serieZ.empty() ? 0.0f : serieZ[0];
  sumasHistoria(false, s1, s2);
}

void MuroCapas::dameCoeficientesCara(float* c1, float* c2, float* c3, float* s1, float* s2) {
  *c1 = serieY.empty() ? 0.0f : serieY[0];
  *c2 = serieX.empty() ? 0.0f : serieX[0];
  *c3 = serieZ.empty() ? 0.0f : serieZ[0];
  float a = 0.0f, b = 0.0f;
  sumasHistoria(true, &a, &b);
  *s1 = b;
  *s2 = a;
}

void MuroCapas::desplazarHistorias(float T1, float T2) {
  for (auto* h : {&historiaT1, &historiaT2, &historiaQ1, &historiaQ2}) {
    if (h->empty()) h->assign(std::max(numTerminos, 1), 0.0f);
    std::rotate(h->rbegin(), h->rbegin() + 1, h->rend());
  }
  historiaT1[0] = T1;
  historiaT2[0] = T2;
}

void MuroCapas::avanzarHistoriaInversa(float T1, float T2) {
  float X0, Y0, Z0, s1, s2;
  dameCoeficientesCaraInversa(&X0, &Y0, &Z0, &s1, &s2);
  desplazarHistorias(T1, T2);
  historiaQ1[0] = Y0 * T2 + X0 * T1 + s1;
  historiaQ2[0] = Z0 * T2 + Y0 * T1 + s2;
  registrarPerfil(T1, T2);
}

void MuroCapas::avanzarHistoria(float T1, float T2) {
  float Y0, X0, Z0, s2, s1;
  dameCoeficientesCara(&Y0, &X0, &Z0, &s2, &s1);
  desplazarHistorias(T1, T2);
  historiaQ1[0] = Z0 * T2 + X0 * T1 + s1;
  historiaQ2[0] = Y0 * T2 + Z0 * T1 + s2;
  registrarPerfil(T1, T2);
}

void MuroCapas::registrarPerfil(float T1, float T2) {
  ++pasoActual;
  if (!modeloPerfil || numPerfiles <= 0 || intervaloPerfil <= 0.0f) return;
  modeloPerfil->avanzar(T1, T2);
  const long transcurrido = static_cast<long>(static_cast<double>(pasoActual) * pasoTiempo + 0.5);
  const long intervalo = static_cast<long>(intervaloPerfil);
  if (intervalo <= 0 || transcurrido % intervalo != 0) return;
  const long fila = transcurrido / intervalo;
  if (fila < 0 || fila >= numPerfiles) return;
  modeloPerfil->dameTemperaturas(perfilesTemperatura[fila].data());
}

float MuroCapas::temperaturaCara(float T2, float Tamb1, float hc1, float hr1) {
  float X0, Y0, Z0, s1, s2;
  dameCoeficientesCaraInversa(&X0, &Y0, &Z0, &s1, &s2);
  const float h = hc1 + hr1;
  return (Y0 * T2 + h * Tamb1 + s1) / (h - X0);
}

// --- Finite-difference models -----------------------------------------------------------

void MuroCapas::dameValorDF1(float* out) { if (modeloDF) *out = modeloDF->dameA(); }
void MuroCapas::dameValorDF2(float* out) { if (modeloDF) *out = modeloDF->dameB(); }
void MuroCapas::dameValorDF3(float* out) { if (modeloDF) *out = modeloDF->dameC(); }
void MuroCapas::dameValorDF4(float* out) { if (modeloDF) *out = modeloDF->dameD(); }
void MuroCapas::dameValorDF5(float* out) { if (modeloDF) *out = modeloDF->dameE(); }
void MuroCapas::dameEstadoDF(int* out) { *out = modeloDF ? modeloDF->dameNumNodos() : 0; }

namespace {
FiniteDifferences* modelo(std::vector<std::unique_ptr<FiniteDifferences>>& m, int p) {
  return p >= 0 && p < static_cast<int>(m.size()) ? m[p].get() : nullptr;
}
} // namespace

void MuroCapas::dameValorDFCapa1(int p, float* out) { if (auto* m = modelo(modelosContaminante, p)) *out = m->dameA(); }
void MuroCapas::dameValorDFCapa2(int p, float* out) { if (auto* m = modelo(modelosContaminante, p)) *out = m->dameB(); }
void MuroCapas::dameValorDFCapa3(int p, float* out) { if (auto* m = modelo(modelosContaminante, p)) *out = m->dameC(); }
void MuroCapas::dameValorDFCapa4(int p, float* out) { if (auto* m = modelo(modelosContaminante, p)) *out = m->dameD(); }
void MuroCapas::dameValorDFCapa5(int p, float* out) { if (auto* m = modelo(modelosContaminante, p)) *out = m->dameE(); }

void MuroCapas::dameEstadoDFCapa(int p, int* out) {
  auto* m = modelo(modelosContaminante, p);
  *out = m ? m->dameNumNodos() : 0;
}

void MuroCapas::dameValoresDFCapa(int p, float* a, float* b, float* c, float* d, float* e) {
  auto* m = modelo(modelosContaminante, p);
  if (!m) return;
  *a = m->dameA();
  *b = m->dameB();
  *c = m->dameC();
  *d = m->dameD();
  *e = m->dameE();
}

void MuroCapas::actualizarDFCapa(int p, float c1, float c2) {
  auto* m = modelo(modelosContaminante, p);
  if (!m) return;
  m->avanzar(c1, c2);
  if (informePerfil == "NONE" || intervaloPerfil == -1.0f) return;
  const long transcurrido = static_cast<long>(horaZonal * 3600.0f + 0.5f);
  const long intervalo = static_cast<long>(intervaloPerfil);
  if (intervalo <= 0 || transcurrido % intervalo != 0) return;
  const long fila = transcurrido / intervalo;
  if (p >= static_cast<int>(perfilesContaminante.size()) || fila < 0 ||
      fila >= static_cast<long>(perfilesContaminante[p].size()))
    return;
  m->dameTemperaturas(perfilesContaminante[p][fila].data());
}

void MuroCapas::dameValorHora(int p, float* out) {
  *out = (numEmitidos > 0 && p >= 0 && p < static_cast<int>(tasasEmision.size())) ? tasasEmision[p]
                                                                                  : 0.0f;
}

// --- Field dump ---------------------------------------------------------------------------

void MuroCapas::escribirCampos() {
  if (informePerfil == "NONE" || intervaloPerfil == -1.0f) return;
  if (!contexto_->directorios) return;
  const std::string ruta = contexto_->directorios->rutaTemporal(nombreFicheroCampos(numeroMuro));
  std::string t = plataforma::formatoC("\n%s, %s", ruta.c_str(), nombre.c_str());
  t += "\nTemperature Fields\nx(m)";
  for (float x : posicionesNodos) t += plataforma::formatoC("\t%f", x);
  for (int r = 0; r < numPerfiles; ++r) {
    t += plataforma::formatoC("\n%2.2f", r * intervaloPerfil);
    for (float v : perfilesTemperatura[r]) t += plataforma::formatoC("\t%f", v);
  }
  if (tipoCalculo == "POLLUTANT") {
    for (std::size_t p = 0; p < perfilesContaminante.size(); ++p) {
      const std::string nombreP = p < nombresContaminantes.size() ? nombresContaminantes[p] : "";
      t += plataforma::formatoC("\n%s Polutant Concentration Fields\nx(m)", nombreP.c_str());
      for (float x : posicionesNodosContaminante[p]) t += plataforma::formatoC("\t%f", x);
      for (std::size_t r = 0; r < perfilesContaminante[p].size(); ++r) {
        t += plataforma::formatoC("\n%2.2f", static_cast<float>(r) * intervaloPerfil);
        for (float v : perfilesContaminante[p][r]) t += plataforma::formatoC("\t%e", v);
      }
    }
  }
  plataforma::escribirTexto(ruta, t);
}

// --- Hourly conduction --------------------------------------------------------------------

void MuroCapas::resolver(int n, const float* abs1, float a1, float a2, const float* hc1, const float* hr1,
                         const float* hc2, const float* hr2, const float* I1a, const float* I1b,
                         const float* Tair1, const float* Trad1, const float* I2a,
                         const float* I2b, const float* Tair2, const float* Trad2, bool arranque,
                         float* q1, float* q2, float* T1, float* T2, bool precisionDoble) const {
  const ValoresPorDefecto* d = contexto_->defectos;
  FuncTran ft(n, d ? d->maxDen : 1, d ? d->maxNum : 1);
  if (precisionDoble && serieXDoble.size() == static_cast<std::size_t>(numTerminos)) {
    ft.ponerSeries(numTerminos, serieXDoble.data(), serieYDoble.data(), serieZDoble.data(),
                   seriePhiDoble.data());
  } else if (precisionDoble) {
    const auto doble = [](const std::vector<float>& v) { return std::vector<double>(v.begin(), v.end()); };
    const std::vector<double> X = doble(serieX), Y = doble(serieY), Z = doble(serieZ), P = doble(seriePhi);
    ft.ponerSeries(numTerminos, X.data(), Y.data(), Z.data(), P.data());
  } else {
    ft.ponerSeries(numTerminos, serieX.data(), serieY.data(), serieZ.data(), seriePhi.data());
  }
  if (abs1) ft.ponerAbsortanciasHorarias(abs1, a2);
  else ft.ponerAbsortancias(a1, a2);
  ft.ponerCoeficientesPelicula(hc1, hr1, hc2, hr2);
  ft.ponerExcitaciones(n, I1a, I1b, Tair1, Trad1, I2a, I2b, Tair2, Trad2);
  // A wall that solves the inputs of a kept solution takes its results.
  SolucionesGuardadas* guardadas = contexto_->solucionesGuardadas;
  SolucionesGuardadas::Entradas entradas;
  float* const resultados[4] = {q1, q2, T1, T2};
  const bool guardable = guardadas && ft.dameEntradas(arranque, entradas);
  if (guardable && guardadas->tomar(entradas, resultados, 4)) return;
  ft.calcular(arranque);
  if (q1) ft.dameFlujo1(q1);
  if (q2) ft.dameFlujo2(q2);
  if (T1) ft.dameTemperatura1(T1);
  if (T2) ft.dameTemperatura2(T2);
  if (guardable) guardadas->guardar(entradas, resultados, 4);
}

bool MuroCapas::claveSeries(std::string& clave, bool precisionDoble) const {
  const std::size_t t = static_cast<std::size_t>(std::max(numTerminos, 0));
  const ValoresPorDefecto* d = contexto_->defectos;
  anadirValor(clave, d ? d->maxDen : 1);
  anadirValor(clave, d ? d->maxNum : 1);
  // As resolver chooses them.
  const bool dobles = precisionDoble && serieXDoble.size() == t;
  anadirValor(clave, precisionDoble);
  anadirValor(clave, dobles);
  if (dobles) {
    for (const auto* v : {&serieXDoble, &serieYDoble, &serieZDoble, &seriePhiDoble}) {
      if (v->size() < t) return false;
      anadirValores(clave, v->data(), t);
    }
  } else {
    for (const auto* v : {&serieX, &serieY, &serieZ, &seriePhi}) {
      if (v->size() < t) return false;
      anadirValores(clave, v->data(), t);
    }
  }
  return true;
}

bool MuroCapas::claveRespuestasMuro(std::string& clave, bool precisionDoble) const {
  for (float v : {absortancia1, absortancia2, areas.empty() ? 0.0f : areas[0], sumaPsiL(true)})
    anadirValor(clave, v);
  return claveSeries(clave, precisionDoble);
}

void MuroCapas::calcularCaras(int n, int z, const float* I1a, const float* I1b, const float* I1c,
                              const float* Tair1, const float* Trad1, const float* hc1,
                              const float* hr1, const float* I2a, const float* I2b, const float*,
                              const float* Tair2, const float* Trad2, const float* hc2,
                              const float* hr2, bool arranque) {
  if (n <= 0 || codigos.empty()) return;
  // Face 1's absorptance is its function's value of each hour, where it has one.
  std::vector<float> abs1;
  if (funcionAbsortancia >= 0) {
    abs1.resize(static_cast<std::size_t>(n));
    for (int h = 0; h < n; ++h)
      abs1[h] = evaluarFuncion(funcionAbsortancia, z, h, Tair1[h], Trad1[h], I1a[h], I1b[h], I1c[h]);
  }
  // The flux of the zone's face is the gain.
  crecerConCeros(gananciaA, n);
  const bool cara1 = codigos[0] == z;
  resolver(n, abs1.empty() ? nullptr : abs1.data(), absortancia1, absortancia2, hc1, hr1, hc2, hr2, I1a, I1b, Tair1, Trad1, I2a, I2b,
           Tair2, Trad2, arranque, cara1 ? gananciaA.data() : nullptr,
           cara1 ? nullptr : gananciaA.data(), nullptr, nullptr);
}

void MuroCapas::calcularBloque(int z, int n, float* q1, float* q2, float* T1, float* T2,
                               const float* hc1, const float* hr1, const float* hc2,
                               const float* hr2) {
  if (n <= 0 || codigos.size() < 2) return;
  std::vector<float> Z(n, 0.0f), A1(n, 0.0f), A2(n, 0.0f);
  const bool zona1 = codigos[0] < 0, zona2 = codigos[1] < 0;
  if (n > 1) {
    if (zona1 && zona2) {
      if (codigos[0] == z) A1[1] = 1.0f / absortancia1;
      else A2[1] = 1.0f / absortancia2;
    } else {
      if (zona1) A1[1] = 1.0f / absortancia1;
      if (zona2) A2[1] = 1.0f / absortancia2;
    }
  }
  resolver(n, nullptr, absortancia1, absortancia2, hc1, hr1, hc2, hr2, A1.data(), Z.data(), Z.data(),
           Z.data(), A2.data(), Z.data(), Z.data(), Z.data(), false, q1, q2, T1, T2);
  const float* propia = codigos[0] == z ? A1.data() : A2.data();
  const float* otra = codigos[0] == z ? A2.data() : A1.data();
  gananciaPuentesRepartida(n, z, propia, Z.data(), Z.data(), Z.data(), Z.data(), hc1, hr1, otra,
                           Z.data(), Z.data(), Z.data(), Z.data(), hc2, hr2, q1, q2);
}

// --- Condensation ----------------------------------------------------------------------------

void MuroCapas::comprobarCondensacion(float frsiMinimo, float ha, float hb) {
  if (!contexto_->global2) return;
  float UA = 0.0f;
  dameTransmitanciaArea(&UA, ha, hb);
  const float A = areas.empty() ? 0.0f : areas[0];
  const float U = UA / A;
  const float fRsi = 1.0f - 0.25f * U;
  const std::string texto = nombre + ": fRsi = " + plataforma::formatoC("%1.2f", fRsi) +
                            " fRsi_minimo = " + plataforma::formatoC("%1.2f", frsiMinimo);
  contexto_->global2->avisoRequisito(!(fRsi < frsiMinimo), texto, 1);
}

void MuroCapas::comprobarCondensacionIntersticial(float frsiMinimo, float ha, float hb,
                                                  const float* Te, const float* Ti,
                                                  const float* HRe, const float* HRi) {
  comprobarCondensacion(frsiMinimo, ha, hb);
  comprobarGlaser(Te, Ti, HRe, HRi);
}

void MuroCapas::comprobarGlaser(const float* Te, const float* Ti, const float* HRe,
                                const float* HRi) {
  if (!contexto_->global2) return;
  if (balanceGlaser(Te, Ti, HRe, HRi).hayCondensacion) contexto_->global2->avisoRequisito(false, nombre, 2);
}

MuroCapas::BalanceGlaser MuroCapas::balanceGlaser(const float* Te, const float* Ti,
                                                  const float* HRe, const float* HRi) const {
  BalanceGlaser balance;
  if (numCapas <= 0) return balance;
  // Sub-layers of each layer and the interfaces 0 (outer surface) .. N (inner).
  std::vector<int> sub(numCapas, 0);
  std::vector<double> Rcapa(numCapas, 0.0);
  int N = 0;
  for (int i = 0; i < numCapas; ++i) {
    Rcapa[i] = conductividad[i] != 0.0f ? espesor[i] / conductividad[i] : resistencia[i];
    // One sub-layer per 25 m2K/W, at most 1000 a layer.
    sub[i] = static_cast<int>(std::min(std::ceil(0.04 * Rcapa[i]), 1000.0));
    N += sub[i];
  }
  if (N < 1) return balance;
  const double hcext = contexto_->defectos ? contexto_->defectos->hcext : 0.0, hrext = contexto_->defectos ? contexto_->defectos->hrext : 0.0;
  const double hcint = contexto_->defectos ? contexto_->defectos->hcint : 0.0, hrint = contexto_->defectos ? contexto_->defectos->hrint : 0.0;
  std::vector<double> R(N + 2, 0.0), sd(N + 1, 0.0);
  R[0] = 1.0 / (hcext + hrext);
  R[N + 1] = 1.0 / (hcint + hrint);
  {
    int k = 0;
    for (int i = 0; i < numCapas; ++i)
      for (int s = 0; s < sub[i]; ++s) {
        ++k;
        R[k] = Rcapa[i] / sub[i];
        sd[k] = sd[k - 1] + static_cast<double>(resistenciaVapor[i]) / sub[i];
      }
  }
  const double Rtot = std::accumulate(R.begin(), R.end(), 0.0);

  constexpr int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  constexpr double delta0 = 2.0e-10;
  std::vector<std::vector<double>> pv(12, std::vector<double>(N + 1, 0.0));
  std::vector<std::vector<int>> cond(12, std::vector<int>(N + 1, 0));
  std::vector<int> alguna(N + 1, 0);
  const auto presionVapor = [](float t, float hr) {
    if (hr < 1.0f) hr *= 100.0f;
    CorrienteAire aire;
    aire.pont_hr_p(t, hr, 101325.0f);
    return static_cast<double>(aire.dame("pv"));
  };
  for (int m = 0; m < 12; ++m) {
    std::vector<double> T(N + 1);
    double t = Te[m];
    for (int k = 0; k <= N; ++k) {
      t += (Ti[m] - Te[m]) * R[k] / Rtot;
      T[k] = t;
    }
    pv[m][0] = presionVapor(Te[m], HRe[m]);
    pv[m][N] = presionVapor(Ti[m], HRi[m]);
    for (int k = 1; k < N; ++k)
      pv[m][k] = pv[m][k - 1] +
                 (pv[m][N] - pv[m][0]) * (sd[N] > 0.0 ? (sd[k] - sd[k - 1]) / sd[N] : 0.0);
    for (int k = 0; k <= N; ++k) {
      const double psat = CorrienteAire::presionSaturacion(static_cast<float>(T[k]));
      if (pv[m][k] > psat) {
        cond[m][k] = 1;
        pv[m][k] = psat;
      } else {
        cond[m][k] = 0;
        if (alguna[k]) pv[m][k] = psat;
      }
    }
    for (int k = 0; k <= N; ++k)
      if (cond[m][k]) alguna[k] = 1;
  }

  std::vector<std::vector<double>> g(12, std::vector<double>(N + 1, 0.0));
  const auto condensa = [&](int m, int k) { return cond[m][k] || cond[(m + 11) % 12][k]; };
  for (bool cambio = true; cambio;) {
    cambio = false;
    for (auto& fila : g) std::fill(fila.begin(), fila.end(), 0.0);
    for (int m = 0; m < 12; ++m)
      for (int j = 1; j < N; ++j) {
        if (!alguna[j]) continue;
        int k = j - 1;
        while (k > 0 && !condensa(m, k)) --k;
        int l = j + 1;
        while (l < N && !condensa(m, l)) ++l;
        const double dentro = sd[l] - sd[j] > 0.0 ? (pv[m][l] - pv[m][j]) / (sd[l] - sd[j]) : 0.0;
        const double fuera = sd[j] - sd[k] > 0.0 ? (pv[m][j] - pv[m][k]) / (sd[j] - sd[k]) : 0.0;
        g[m][j] = dias[m] * delta0 * 24.0 * 3600.0 * (dentro - fuera);
      }
    for (int j = 1; j < N; ++j) {
      if (!alguna[j]) continue;
      double positivo = 0.0;
      for (int m = 0; m < 12; ++m) positivo += std::max(g[m][j], 0.0);
      if (!(positivo > 0.0)) {
        alguna[j] = 0;
        for (int m = 0; m < 12; ++m) cond[m][j] = 0;
        cambio = true;
      }
    }
  }

  // Amounts per layer: the flagged interior interfaces that bound it or lie in it.
  bool hay = false;
  int inicio = 0;
  for (int i = 0; i < numCapas && !hay; ++i) {
    const int fin = inicio + sub[i];
    double total = 0.0, positivo = 0.0;
    for (int m = 0; m < 12; ++m) {
      double M = 0.0;
      for (int k = std::max(inicio, 1); k <= std::min(fin, N - 1); ++k)
        if (alguna[k]) M += g[m][k];
      total += M;
      positivo += std::max(M, 0.0);
    }
    const double sdI = sd[std::min(i, N)];
    const bool aislante = conductividad[i] > 0.0f && conductividad[i] < 0.1f;
    if ((total > 0.0 || (positivo > 0.0 && aislante)) && sdI < 100.0) hay = true;
    inicio = fin;
  }
  balance.N = N;
  balance.sd = sd;
  balance.g = g;
  balance.condensa = alguna;
  balance.hayCondensacion = hay;
  return balance;
}

} // namespace motor
