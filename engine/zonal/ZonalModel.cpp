#include "engine/zonal/ZonalModel.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ParadaMotor.h"
#include "engine/zonal/Algebra.h"
#include "engine/zonal/Cell.h"
#include "engine/zonal/Domain.h"
#include "engine/zonal/Room101.h"

namespace motor {

ZonalModel::ZonalModel(Domain& d, const std::string& nombre, int numero, float hpint_, const std::string& carpeta)
    : dominio(d), zona(nombre), numeroZona(numero), hpint(hpint_) {
  resultados.ponCarpeta(carpeta);
  resultados.ponZona(numero);
  malla.ponNombre(nombre);
}

std::string ZonalModel::donde(const char* sistema) const {
  return std::string("(") + sistema + ") del espacio " + zona + " en el paso " + std::to_string(indicePaso + 1);
}

std::vector<float> ZonalModel::resolver(const std::vector<std::vector<float>>& A, const std::vector<float>& b,
                                        const char* sistema) const {
  return Algebra::resolver(A, b, donde(sistema));
}

void ZonalModel::inicializar(int k, float dt_, float horas_, bool chorro) {
  indicePaso = k;
  dt = dt_;
  horas = horas_;
  conChorro = chorro;
  hora = static_cast<int>(std::floor(horas));
  minuto = static_cast<int>((horas - std::floor(horas)) * 60.0f);
  lineaReloj = Results::lineaReloj(hora - 96, minuto);

  propiedades.ponValores();
  malla.leerDominio(dominio);
  if (conChorro) {
    malla.reservarMallaChorro();
    malla.clasificarChorro();
    if (malla.posicionChorro == Mesh::Otra)
      parar(3, "El espacio " + zona +
                   " (ZONAL-MODEL): la entrada de aire no está en la pared de entrada (x = 0 del recinto) ni en el techo");
    malla.calcularTrayectoria();
    // A ceiling jet as warm as the room has no path of its own: the room is
    // then meshed as without the jet.
    if (malla.numeroPuntos == 0) conChorro = false;
  }
  if (conChorro) {
    if (resultados.activa()) resultados.escribir("Jet.dat", malla.informeChorro());
    malla.construirMallaChorro();
    if (resultados.activa()) resultados.escribir("M_r.dat", malla.textoColumna());
    malla.crearCeldasChorro();
  } else {
    malla.construirMallaSinChorro();
    malla.crearCeldasSinChorro();
  }
  numeroCeldas = malla.dameNumeroCeldas();
  punteros.assign(1, nullptr);
  for (int i = 1; i <= numeroCeldas; ++i) punteros.push_back(malla.dameCeldas()[static_cast<std::size_t>(i)].get());
  if (const int c = malla.celdaSinVolumen())
    parar(3, "El espacio " + zona + " (ZONAL-MODEL): la celda " + std::to_string(c) + " de la malla del paso " +
                 std::to_string(k + 1) +
                 " no tiene volumen (el chorro sale del recinto antes de extinguirse, o el recinto no tiene medidas)");

  resultados.ponCeldas(punteros);
  resultados.ponMalla(conChorro, dominio.numeroContaminantes, malla.J, malla.C, malla.particionX, malla.particionY,
                      malla.largoX, malla.alto);
  dominio.ponCeldas(punteros);
  dominio.comprobarCaras(zona);

  masa.ponCoeficienteFlujo(1.2f);
  masa.ponDominio(&dominio);
  masa.ponPropiedades(&propiedades);
  masa.leerDominio();
  masa.ponCeldas(punteros);
  masa.calcularFuentes();
  masa.reservar();
  masa.ponPresionInicial(0.0f);
  masa.ponPresionesCaras();
  masa.calcularCaudalesCaras();

  energia.ponPropiedades(&propiedades);
  energia.ponDominio(&dominio);
  energia.leerDimensiones();
  energia.ponCeldas(punteros);
  energia.reservar();
  energia.ponTemperaturaInicial(295.0f);
  energia.actualizarDensidades();
  energia.ponTemperaturasCaras();
  energia.actualizarCeldas();
}

void ZonalModel::actualizarCeldas() {
  energia.actualizarDensidades();
  energia.ponTemperaturasCaras();
  energia.actualizarCeldas();
  energia.ponDensidadesCaras();
}

void ZonalModel::paso(const std::vector<std::vector<float>>& previas) {
  energia.ensamblarConduccion();
  energia.ponTemperaturas(resolver(energia.dameMatrizA(), energia.dameVectorB(), "conducción"));
  actualizarCeldas();
  iterarEnergia();
  resolverContaminantes(previas);
  concentracionesMedias = masa.dameConcentracionesMedias();
  temperaturaMedia = energia.dameTemperaturaMedia();
  double m0 = 0.0;
  if (conChorro && malla.J >= 1 && !malla.caudalSeccion.empty()) m0 = malla.caudalSeccion[0];
  temperaturaMezcla = static_cast<float>(energia.temperaturaMezcla(m0, malla.T0));
  diferenciaMaxima = std::max(diferenciaMaxima, std::fabs(temperaturaMedia - temperaturaMezcla));
  energia.ponTemperaturasCaras();
  resultados.escribirMalla(hora - 96, minuto);
  resultados.escribirResultadosCeldas(hora - 96, minuto);
  resultados.escribirResultados();
  resultados.cerrarHistorias();
}

void ZonalModel::iterarEnergia() {
  resultados.escribirCabeceraTemperaturas();
  resultados.escribirCabeceraPresiones();
  resultados.escribirTemperaturas(0);
  iteracionEnergia = 0;
  masaAlLimite = false;
  masa.presionesIniciales();
  masa.ponPresionesCaras();
  bool convergido = false;
  while (iteracionEnergia < kMaxEnergia) {
    ++iteracionEnergia;
    const std::vector<float> previas = energia.dameTemperaturas();
    iterarMasa();
    energia.ensamblar();
    const std::vector<float> nuevas = resolver(energia.dameMatrizA(), energia.dameVectorB(), "energía");
    energia.ponTemperaturas(nuevas);
    balance = energia.balance();
    actualizarCeldas();
    resultados.escribirTemperaturas(iteracionEnergia);
    residuoEnergia = Room101::calcularConvergencia(previas, nuevas, kToleranciaEnergia, convergido);
    float f = 0.02f * static_cast<float>(iteracionEnergia);
    if (f > 0.2f) f = 0.25f;
    if (convergido) break;
    energia.ponTemperaturas(Room101::relajar(f, previas, nuevas));
    actualizarCeldas();
  }
  if (!convergido) ++pasosLimiteEnergia;
  if (masaAlLimite) ++pasosLimiteMasa;
}

void ZonalModel::iterarMasa() {
  std::vector<float> previas = masa.damePresiones();
  resultados.escribirPresiones(0);
  bool convergido = false;
  for (int it = 1; it <= kMaxMasa; ++it) {
    masa.ensamblar();
    const std::vector<double> solucion = Algebra::resolverDoble(masa.dameMatriz(), masa.dameVector(), donde("presiones"));
    const std::vector<float> nuevas(solucion.begin(), solucion.end());
    masa.ponPresiones(solucion);
    masa.ponPresionesCaras();
    resultados.escribirPresiones(it);
    residuoMasa = Room101::calcularConvergencia(previas, nuevas, kToleranciaMasa, convergido);
    if (convergido) break;
    masa.ponPresiones(Room101::relajar(0.95f, previas, nuevas));
    masa.ponPresionesCaras();
    previas = nuevas;
  }
  if (!convergido) masaAlLimite = true;
  masa.calcularCaudalesCaras();
}

void ZonalModel::resolverContaminantes(const std::vector<std::vector<float>>& previas) {
  resultados.escribirCabeceraContaminantes();
  masa.ponNumeroContaminantes(hpint);
  for (int p = 0; p < masa.P; ++p) {
    masa.ponEmisionesCaras(p);
    masa.ponConcentracion(p, 0.0f);
    masa.ponConcentracionesCaras(p);
    if (static_cast<std::size_t>(p) < previas.size()) masa.ponConcentracionesPrevias(p, previas[static_cast<std::size_t>(p)]);
    const auto resolverUna = [&](bool chorro) {
      if (chorro) masa.ensamblarContaminanteChorro(p, dt);
      else masa.ensamblarContaminante(p, dt);
      if (resultados.activa()) resultados.escribir("Pol_Matrix.dat", masa.textoMatrizContaminante());
      masa.ponConcentraciones(p, resolver(masa.dameMatrizContaminante(), masa.dameVectorContaminante(), "contaminante"));
      masa.ponConcentracionesCaras(p);
    };
    if (!conChorro) {
      resolverUna(false);
    } else {
      // The jet's transport is part of the system: one solve, then the
      // jet's concentration along its sections.
      masa.iniciarChorroContaminante(p);
      resolverUna(true);
      masa.actualizarChorroContaminante(p);
    }
    resultados.escribirContaminante(p);
  }
}

void ZonalModel::liberar() {
  masa.liberar();
  energia.liberar();
  malla.liberar();
  dominio.ponCeldas({});
  punteros.clear();
  numeroCeldas = 0;
}

} // namespace motor
