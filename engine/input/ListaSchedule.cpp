#include "engine/input/ListaSchedule.h"

#include <algorithm>
#include <utility>

#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

// Day of the year on which each month starts.
constexpr int inicioMes[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Quoted names of every definition of a type, in text order.
std::vector<std::string> nombresDeTipo(LeerBDL& lector, const std::string& tipo) {
  std::vector<std::string> nombres(std::max(0, lector.contarObjetos(tipo)));
  lector.reiniciar();
  for (auto& nombre : nombres) lector.siguienteNombre(nombre, tipo);
  return nombres;
}

int buscarNombre(const std::vector<std::string>& nombres, const std::string& nombre) {
  auto it = std::find(nombres.begin(), nombres.end(), nombre);
  return it == nombres.end() ? -1 : static_cast<int>(it - nombres.begin());
}

} // namespace

ListaSchedule::ListaSchedule(LeerBDL& lector, const Global2& ajustes) {
  nombresAnuales = nombresDeTipo(lector, "SCHEDULE-PD");
  nombresSemanales = nombresDeTipo(lector, "WEEK-SCHEDULE-PD");
  nombresDiarios = nombresDeTipo(lector, "DAY-SCHEDULE-PD");
  leerDiarios(lector);
  leerSemanales(lector);
  leerAnuales(lector);
  expandir();
  alinear(ajustes);
}

void ListaSchedule::leerDiarios(LeerBDL& lector) {
  valoresDiarios.assign(nombresDiarios.size(), std::vector<float>(horasDia, 0.0f));
  for (std::size_t i = 0; i < nombresDiarios.size(); ++i) {
    const std::string& nombre = nombresDiarios[i];
    LeerBDL objeto(lector, "DAY-SCHEDULE-PD", nombre);
    if (objeto.dameTexto() == nullptr) parar(3, "No se encuentra: " + nombre + " (DAY-SCHEDULE-PD)");
    int r = objeto.leerValoresHorarios("VALUES", horasDia, valoresDiarios[i]);
    if (r != 0) parar(3, "Error leyendo schedule diario " + nombre);
    comprobarValores(objeto, nombre, valoresDiarios[i]);
  }
}

void ListaSchedule::comprobarValores(const LeerBDL& objeto, const std::string& nombre,
                                     const std::vector<float>& valores) {
  // The range of each type: a temperature within the band of the weather
  // (-100 and 100 C are also how a set point is switched off), a flag 0 or
  // 1, a fraction or a multiplier never negative and at most 100 (an
  // infiltration schedule multiplies its air changes, so values well above
  // 1 are meaningful there); a schedule of another type or none takes the
  // widest of them.
  std::string tipo;
  objeto.leerCadena(" TYPE ", tipo);
  float minimo = -100.0f, maximo = 100.0f;
  bool bandera = false;
  if (tipo == "FRACTION" || tipo == "MULTIPLIER") minimo = 0.0f;
  else if (tipo == "ON/OFF") bandera = true;
  for (std::size_t h = 0; h < valores.size(); ++h) {
    const float v = valores[h];
    const bool bien = bandera ? (v == 0.0f || v == 1.0f) : (v >= minimo && v <= maximo);
    if (bien) continue;
    parar(3, "El schedule diario " + nombre + (tipo.empty() ? "" : " (TYPE = " + tipo + ")") + " tiene " +
                 plataforma::formatoC("%g", v) + " en la hora " + std::to_string(h + 1) + ", fuera de rango (admite " +
                 (bandera ? std::string("0 o 1") : plataforma::formatoC("de %g a %g", minimo, maximo)) + ")");
  }
}

void ListaSchedule::leerSemanales(LeerBDL& lector) {
  diariosSemana.assign(nombresSemanales.size(), std::vector<int>(7, 0));
  for (std::size_t i = 0; i < nombresSemanales.size(); ++i) {
    const std::string& nombre = nombresSemanales[i];
    LeerBDL objeto(lector, "WEEK-SCHEDULE-PD", nombre);
    if (objeto.dameTexto() == nullptr) parar(3, "No se encuentra: " + nombre + " (WEEK-SCHEDULE-PD)");
    std::vector<std::string> dias;
    int n = objeto.leerListaCadenas("DAY-SCHEDULES", dias);
    // An empty list leaves no day schedule to fill the week with.
    if (!(n > 0 && !dias.empty())) parar(3, "Error leyendo schedule semanal " + nombre);
    std::vector<int> indices;
    for (const auto& dia : dias) {
      int d = buscarNombre(nombresDiarios, dia);
      if (!(d >= 0)) parar(3, "No se encuentra el schedule diario " + dia);
      indices.push_back(d);
    }
    // Entries 0-6 take the listed days in order; the last listed one fills
    // the rest of the week; names past the seventh are never used.
    for (int w = 0; w < 7; ++w)
      diariosSemana[i][w] = indices[std::min<std::size_t>(w, indices.size() - 1)];
  }
}

void ListaSchedule::leerAnuales(LeerBDL& lector) {
  const std::size_t n = nombresAnuales.size();
  semanalesPeriodo.assign(n, {});
  mesesFin.assign(n, {});
  diasFin.assign(n, {});
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& nombre = nombresAnuales[i];
    LeerBDL objeto(lector, "SCHEDULE-PD", nombre);
    if (objeto.dameTexto() == nullptr) parar(3, "No se encuentra: " + nombre + " (SCHEDULE-PD)");
    std::vector<std::string> semanas;
    std::vector<float> meses, dias;
    int ns = objeto.leerListaCadenas("WEEK-SCHEDULES", semanas);
    if (!(ns >= 0)) parar(3, "Error leyendo schedule anual " + nombre);
    int nm = objeto.leerListaReales("MONTH", meses);
    if (!(nm >= 0)) parar(3, "Error leyendo meses en schedule anual " + nombre);
    int nd = objeto.leerListaReales("DAY", dias);
    if (!(nd >= 0)) parar(3, "Error leyendo dias en schedule anual " + nombre);
    // No list holds more periods than the format has room for.
    const std::pair<const char*, std::size_t> listas[] = {
        {"WEEK-SCHEDULES", semanas.size()}, {"MONTH", meses.size()}, {"DAY", dias.size()}};
    for (const auto& [clave, entradas] : listas)
      if (entradas > static_cast<std::size_t>(maxPeriodos)) parar(3, listaLarga(nombre, clave, entradas));
    // Every period needs its end month and its week schedule, and the dates
    // must be dates of the year: a list that falls short or holds a date
    // outside it is reported like a missing list.
    const std::size_t periodos = dias.size();
    if (!(periodos > 0)) parar(3, "Error leyendo dias en schedule anual " + nombre);
    if (!(semanas.size() >= periodos)) parar(3, "Error leyendo schedule anual " + nombre);
    if (!(meses.size() >= periodos)) parar(3, "Error leyendo meses en schedule anual " + nombre);
    for (std::size_t p = 0; p < periodos; ++p) {
      if (!esFechaFin(true, meses[p])) parar(3, fechaFuera(nombre, true, meses[p]));
      if (!esFechaFin(false, dias[p])) parar(3, fechaFuera(nombre, false, dias[p]));
      const int mes = static_cast<int>(meses[p]);
      const int dia = static_cast<int>(dias[p]);
      int s = buscarNombre(nombresSemanales, semanas[p]);
      if (!(s >= 0)) parar(3, "No se encuentra el schedule semanal " + semanas[p]);
      mesesFin[i].push_back(mes);
      diasFin[i].push_back(dia);
      semanalesPeriodo[i].push_back(s);
    }
  }
}

bool ListaSchedule::esFechaFin(bool mes, float valor) {
  // Truncated to a whole number, as a period's date is taken: within 1 to
  // 12 (a month) or 1 to 31 (a day).  Compared before truncating, so that
  // no value (1e30, NaN) is cast where no int holds it.
  return valor >= 1.0f && valor < (mes ? 13.0f : 32.0f);
}

std::string ListaSchedule::fechaFuera(const std::string& nombre, bool mes, float valor) {
  return std::string(mes ? "Error leyendo meses" : "Error leyendo dias") + " en schedule anual " + nombre + ": " +
         (mes ? "MONTH" : "DAY") + " fuera de rango: " + plataforma::formatoC("%g", static_cast<double>(valor)) +
         (mes ? " (admite de 1 a 12)" : " (admite de 1 a 31)");
}

std::string ListaSchedule::listaLarga(const std::string& nombre, const std::string& clave, std::size_t entradas) {
  // The beginning of the message of that list when it is missing.
  const char* lista = clave == "MONTH" ? "Error leyendo meses en schedule anual "
                      : clave == "DAY" ? "Error leyendo dias en schedule anual "
                                       : "Error leyendo schedule anual ";
  return lista + nombre + ": " + clave + " tiene " + std::to_string(entradas) + " entradas (admite hasta " +
         std::to_string(maxPeriodos) + ")";
}

int ListaSchedule::damePeriodo(int dia, int anual) const {
  const auto& meses = mesesFin[anual];
  const auto& dias = diasFin[anual];
  for (std::size_t p = 0; p < meses.size(); ++p) {
    int fin = inicioMes[meses[p] - 1] + dias[p] - 1;
    if (fin >= dia) return static_cast<int>(p);
  }
  return static_cast<int>(meses.size()) - 1;
}

int ListaSchedule::dameDiaDelAno(int mes, int dia) { return inicioMes[mes] + dia; }

void ListaSchedule::dameMesDia(int diaAnio, int& mes, int& dia) {
  mes = 11;
  while (mes > 0 && inicioMes[mes] > diaAnio) --mes;
  dia = diaAnio - inicioMes[mes];
}

void ListaSchedule::expandir() {
  valoresAnuales.assign(nombresAnuales.size(), std::vector<float>(horasAnio, 0.0f));
  for (std::size_t i = 0; i < nombresAnuales.size(); ++i) {
    for (int d = 0; d < diasAnio; ++d) {
      int p = damePeriodo(d, static_cast<int>(i));
      int semana = semanalesPeriodo[i][p];
      const auto& valores = valoresDiarios[diariosSemana[semana][dameDiaSemana(d)]];
      std::copy(valores.begin(), valores.end(), valoresAnuales[i].begin() + horasDia * d);
    }
  }
}

void ListaSchedule::alinear(const Global2& ajustes) {
  // Entry k becomes the value of simulated hour k.  A run longer than a
  // year goes on with the same calendar (hour of the year modulo 8760), so
  // that every simulated hour has a value.
  const int primera = ajustes.primeraHora;
  const int horas = std::max(ajustes.numeroHoras, 0);
  for (auto& anual : valoresAnuales) {
    std::vector<float> alineado(std::max(horas, horasAnio));
    for (std::size_t k = 0; k < alineado.size(); ++k) {
      long hora = (static_cast<long>(primera) + static_cast<long>(k)) % horasAnio;
      if (hora < 0) hora += horasAnio;
      alineado[k] = anual[hora];
    }
    anual = std::move(alineado);
  }
}

int ListaSchedule::buscarAnual(const std::string& nombre) const {
  return buscarNombre(nombresAnuales, nombre);
}

const float* ListaSchedule::dameValores(const std::string& nombre) const {
  int i = buscarAnual(nombre);
  if (!(i >= 0)) parar(3, "No se encuentra: " + nombre + " (SCHEDULE-PD)");
  return valoresAnuales[i].data();
}

const float* ListaSchedule::leerHorario(LeerBDL& objeto, const std::string& clave,
                                        const float* siFalta) const {
  std::string nombre;
  if (objeto.leerCadena(clave, nombre) != 0) return siFalta;
  return dameValores(nombre);
}

} // namespace motor
